#pragma once

#include "CodeBase/ResourceManagement/Loading/ILoadingService.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::ResourceManagement {

/// How every flow begins: all load units at once, then each `Construct` in order. The first failure ends it.
Engine::Task<> LoadAndConstruct(ILoadingService& loadingService, Engine::RefList<ILoadUnit> loadUnits,
                                Engine::RefList<Utility::IConstructed> constructed);

} // namespace CodeBase::ResourceManagement
