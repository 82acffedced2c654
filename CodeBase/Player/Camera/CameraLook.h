/*
 * Keeps the player's pitch and yaw between frames and applies look input to them. Tick does
 * nothing until Construct has read the first angles and switched it on.
 */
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
}

namespace CodeBase::Player::Camera {

/// First-person look: the body takes the yaw, and the camera's pivot the pitch as well.
class CameraLook : public Engine::Owner, public Utility::IConstructed, public Utility::IManagedUpdate {
public:
    CameraLook(Input::IInputSystem& inputSystem, IPlayerFactory& playerFactory,
               Configs::ISettingsProvider& settingsProvider);

    void Construct() override;
    void Tick(float deltaTime) override;
    // Leaves the angles as they are, so the look goes on from the same direction when switched
    // back on.
    void SetActive(bool active) { _isActive = active; }
    // The sensitivity is a copy, so a changed setting has no effect until this is called.
    void UpdateSensitivity();
    // Works while the look is inactive too. Any roll in the rotation is dropped.
    void SetRotation(Engine::Quat rotation);

private:
    void Apply() const;

    Input::IInputSystem& _inputSystem;
    IPlayerFactory& _playerFactory;
    Configs::ISettingsProvider& _settingsProvider;
    float _sensitivity = 0;
    /// Pitch and yaw.
    float _xRotation = 0;
    float _yRotation = 0;
    bool _isActive = false;
};

} // namespace CodeBase::Player::Camera
