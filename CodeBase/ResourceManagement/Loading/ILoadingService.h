#pragma once

#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"

namespace CodeBase::ResourceManagement {

class ILoadingService {
public:
    virtual ~ILoadingService() = default;
    /// Runs the unit, and logs its start, its end and its failure.
    virtual Engine::Task<> Load(ILoadUnit& loadUnit) = 0;
};

} // namespace CodeBase::ResourceManagement
