#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::Interactive {

/// Adds the scene's usable objects and the service that picks among them.
class InteractiveRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::RefList<InteractiveObject> interactiveObjects;
};

} // namespace CodeBase::Interactive
