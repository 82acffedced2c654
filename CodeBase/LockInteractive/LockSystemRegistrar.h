#pragma once

#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::LockInteractive {

class LockComponent;

/// Adds a scene's code locks and their service.
class LockSystemRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::RefList<LockComponent> lockComponents;
};

} // namespace CodeBase::LockInteractive
