#pragma once

#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::Player {

/// Registers the player's services.
class PlayerInstaller : public Utility::IRegistrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;
};

} // namespace CodeBase::Player
