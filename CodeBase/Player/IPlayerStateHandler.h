#pragma once

#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Layers.h"

#include <optional>

namespace Engine {
class SceneObject;
}

namespace CodeBase::Player {

/// Switches the player between direct control and the UI state (no walking or looking, pointer shown), and fronts the
/// camera settings that activities change.
class IPlayerStateHandler {
public:
    virtual ~IPlayerStateHandler() = default;

    /// Raised on every entry (true) and exit (false), repeated ones too.
    Engine::Event<bool> OnChangeUiState;

    virtual bool IsInUiState() const = 0;
    virtual Engine::Vec3 PlayerPosition() const = 0;

    /// It does not nest: the last call wins. Entering calls off every pending `DeactivateUiStateWhenBlended`.
    virtual void SetUiState(bool state) = 0;
    /// Leaves the UI state after the camera's default blend time.
    virtual void DeactivateUiStateWhenBlended(Engine::CancellationToken token) = 0;
    /// For a screen that lies over the activities, such as the settings or the winner view: the player stays in the UI
    /// state whatever closes underneath. Once it is released, the activities' last `SetUiState` holds again.
    virtual void HoldUiState(const Engine::Owner& holder) = 0;
    virtual void ReleaseUiState(const Engine::Owner& holder) = 0;

    virtual void SetPositionAndRotation(const Engine::SceneObject& target) = 0;
    /// The camera that draws the inspected object; it always sees the layer "UI" as well.
    virtual void SetCustomRenderCameraActive(bool active, Engine::LayerMask layerMask) = 0;
    /// Without a time, the rig's own blend time comes back.
    virtual void SetCameraBlending(std::optional<float> time) = 0;
    virtual void SetCameraDumping(bool enabled) = 0;
    /// Damping goes back to what the player has chosen in the settings.
    virtual void RestoreCameraDumping() = 0;
    virtual void SetActiveCameraRotationFix(bool active) = 0;
    /// Reads the look sensitivity again.
    virtual void UpdateSettings() = 0;
};

} // namespace CodeBase::Player
