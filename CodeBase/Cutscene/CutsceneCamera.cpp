/*
 * Turns the main camera by the player's look input, within fixed limits up, down and to the sides.
 */
#include "CodeBase/Cutscene/CutsceneCamera.h"

#include "Engine/Rendering/Camera.h"

#include <algorithm>

namespace CodeBase::Cutscene {
namespace {

constexpr float MaxPitch = 40;
constexpr float MaxYaw = 60;

} // namespace

CutsceneCamera::CutsceneCamera(Input::IInputSystem& inputSystem, Configs::ISettingsProvider& settingsProvider)
    : _inputSystem(inputSystem), _settingsProvider(settingsProvider)
{
}

void CutsceneCamera::Construct()
{
    _cameraTransform = Engine::Ref<Engine::Camera>(Engine::Camera::Main())->Object();
    // Read once, so a later change of the setting has no effect on this camera.
    _sensitivity = _settingsProvider.InputSettings().lookSensX;
    // Both angles start at 0, so a camera turned otherwise would jump at the first Tick.
    _cameraTransform->SetRotation(Engine::NoRotation);
}

void CutsceneCamera::Tick(float deltaTime)
{
    if (!_active)
        return;
    const Engine::Vec2 turn = _inputSystem.LookOverFrame(deltaTime) * _sensitivity;
    // The total is clamped, so input beyond a limit is not stored up: from 38, a turn.y of -5
    // gives 40, and 5 then gives 35.
    _xRotation = std::clamp(_xRotation - turn.y, -MaxPitch, MaxPitch);
    _yRotation = std::clamp(_yRotation + turn.x, -MaxYaw, MaxYaw);
    _cameraTransform->SetRotation(Engine::FromEuler({_xRotation, _yRotation, 0}));
}

} // namespace CodeBase::Cutscene
