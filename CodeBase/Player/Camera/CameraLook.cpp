/*
 * Turns look input into two angles and writes them to the player. Construct takes the angles from
 * the player as it stands, Tick adds the input and holds the pitch within its limits, and Apply
 * sets body and pivot from the result. The angles kept here are the master copy: a rotation set on
 * the player elsewhere is overwritten at the next active Tick unless it goes through SetRotation.
 */
#include "CodeBase/Player/Camera/CameraLook.h"

#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Player/IPlayerFactory.h"

#include <algorithm>

namespace CodeBase::Player::Camera {
namespace {

constexpr float SteepestPitch = 90;

} // namespace

CameraLook::CameraLook(Input::IInputSystem& inputSystem, IPlayerFactory& playerFactory,
                       Configs::ISettingsProvider& settingsProvider)
    : _inputSystem(inputSystem), _playerFactory(playerFactory), _settingsProvider(settingsProvider)
{
}

void CameraLook::Construct()
{
    const Components::PlayerCharacter& player = _playerFactory.Player();
    // The pitch must be signed for the clamp in Tick: 350 degrees has to count as -10, or it would
    // be thrown to 90. The yaw is never clamped and can stay as it is.
    _xRotation = Engine::SignedAngle(Engine::ToEuler(player.CameraLook().Rotation()).x);
    _yRotation = Engine::ToEuler(player.Character().Rotation()).y;
    UpdateSensitivity();
    _isActive = true;
}

void CameraLook::Tick(float deltaTime)
{
    if (!_isActive)
        return;
    const Engine::Vec2 turn = _inputSystem.LookOverFrame(deltaTime) * _sensitivity;
    // At a pitch of 85, a turn of -10 asks for 95 and stops at 90, so the view cannot tip over
    // backwards.
    _xRotation = std::clamp(_xRotation - turn.y, -SteepestPitch, SteepestPitch);
    _yRotation += turn.x;
    Apply();
}

void CameraLook::UpdateSensitivity()
{
    _sensitivity = _settingsProvider.InputSettings().lookSensX;
}

void CameraLook::SetRotation(Engine::Quat rotation)
{
    const Engine::Vec3 angles = Engine::ToEuler(rotation);
    _xRotation = Engine::SignedAngle(angles.x);
    _yRotation = angles.y;
    Apply();
}

void CameraLook::Apply() const
{
    const Components::PlayerCharacter& player = _playerFactory.Player();
    player.Character().SetRotation(Engine::FromEuler({0, _yRotation, 0}));
    // Written after the body and with the yaw included, so the pivot ends up right even if the
    // body's turn carried it along.
    player.CameraLook().SetRotation(Engine::FromEuler({_xRotation, _yRotation, 0}));
}

} // namespace CodeBase::Player::Camera
