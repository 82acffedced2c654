#pragma once

#include "CodeBase/HideAndSeek/HideAndSeekComponent.h"
#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::HideAndSeek {

/// Adds the scene's hiding places to the gameplay scope.
class HideAndSeekRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::RefList<HideAndSeekComponent> hideAndSeekComponents;
};

} // namespace CodeBase::HideAndSeek
