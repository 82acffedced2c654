#pragma once

#include "CodeBase/LookAtPoint/LookAtPointComponent.h"
#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::LookAtPoint {

/// Adds the scene's look-at points and their service.
class LookAtPointRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::RefList<LookAtPointComponent> lookAtPointComponents;
};

} // namespace CodeBase::LookAtPoint
