#pragma once

#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "CodeBase/Utility/Interfaces/IManagedUpdate.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Math.h"

namespace CodeBase::Input {
class IInputSystem;
}

namespace CodeBase::Configs {
class ISettingsProvider;
}

namespace CodeBase::Player {

class IPlayerFactory;

/// Walking, crouching, the head-bob and the footsteps.
class PlayerMovement : public Engine::Owner, public Utility::IConstructed, public Utility::IManagedUpdate {
public:
    /// Written by the on-screen joystick.
    Engine::Vec2 InputVector{};

    PlayerMovement(Input::IInputSystem& inputSystem, IPlayerFactory& playerFactory,
                   Configs::ISettingsProvider& settingsProvider);

    void Construct() override;
    void Tick(float deltaTime) override;
    void SetActive(bool active);
    /// Crouches or stands up, also while movement is off.
    void ChangePose();

private:
    Engine::Vec2 ReadInput() const;
    void PlayFootsteps();

    Input::IInputSystem& _inputSystem;
    IPlayerFactory& _playerFactory;
    Configs::ISettingsProvider& _settingsProvider;
    bool _isActive = true;
    bool _isSits = false;
    /// This dip of the head-bob has had its footstep.
    bool _isStep = false;
};

} // namespace CodeBase::Player
