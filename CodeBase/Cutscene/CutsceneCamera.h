/*
 * Keeps the intro camera's look angles between frames. Construct must run before the first active
 * Tick, since it finds the camera object and reads the sensitivity.
 */
#pragma once

#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "CodeBase/Utility/Interfaces/IManagedUpdate.h"
#include "Engine/Scene/SceneObject.h"

namespace CodeBase::Cutscene {

/// Lets the player look around a little during the intro.
class CutsceneCamera : public Engine::Owner, public Utility::IConstructed, public Utility::IManagedUpdate {
public:
    CutsceneCamera(Input::IInputSystem& inputSystem, Configs::ISettingsProvider& settingsProvider);

    void Construct() override;
    void Tick(float deltaTime) override;
    // The angles survive a pause, so looking around goes on from the same direction.
    void SetActive(bool active) { _active = active; }

private:
    Input::IInputSystem& _inputSystem;
    Configs::ISettingsProvider& _settingsProvider;
    Engine::Ref<Engine::SceneObject> _cameraTransform;
    float _sensitivity = 0;
    // Pitch about x and yaw about y, both counted from the unrotated camera.
    float _xRotation = 0;
    float _yRotation = 0;
    bool _active = true;
};

} // namespace CodeBase::Cutscene
