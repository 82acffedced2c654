/*
 * Combines the activities' request with the holds of overlying screens into a single UI state. The
 * state is computed on demand and never stored, so the two sources cannot drift apart from it. The
 * collaborators are borrowed references, while the holds and the source of the blend waits belong
 * to this object.
 */
#pragma once

#include "CodeBase/Player/IPlayerStateHandler.h"
#include "CodeBase/Utility/Holds.h"
#include "Engine/Core/Task.h"

namespace CodeBase::Input {
class ICursorProvider;
}

namespace CodeBase::Configs {
class ISettingsProvider;
}

namespace CodeBase::Player {

namespace Camera {
class CameraLook;
}
class IPlayerFactory;
class IPlayerHandler;
class PlayerMovement;

/// Keeps the controls, the pointer and the camera in line with the UI state.
class PlayerStateHandler : public Engine::Owner, public IPlayerStateHandler {
public:
    PlayerStateHandler(IPlayerFactory& playerFactory, PlayerMovement& playerMovement, Camera::CameraLook& cameraLook,
                       IPlayerHandler& playerHandler, Input::ICursorProvider& cursorProvider,
                       Configs::ISettingsProvider& settingsProvider);

    // Either source is enough: with a request of false and one holder this is still true, and it
    // turns false once that holder lets go.
    bool IsInUiState() const override { return _isRequested || _holds.Any(); }
    Engine::Vec3 PlayerPosition() const override;

    void SetUiState(bool state) override;
    void DeactivateUiStateWhenBlended(Engine::CancellationToken token) override;
    void HoldUiState(const Engine::Owner& holder) override;
    void ReleaseUiState(const Engine::Owner& holder) override;

    void SetPositionAndRotation(const Engine::SceneObject& target) override;
    void SetCustomRenderCameraActive(bool active, Engine::LayerMask layerMask) override;
    void SetCameraBlending(std::optional<float> time) override;
    void SetCameraDumping(bool enabled) override;
    void RestoreCameraDumping() override;
    void SetActiveCameraRotationFix(bool active) override;
    void UpdateSettings() override;

private:
    // Takes the token by value, so that it stays alive in the coroutine across the wait.
    Engine::Task<> LeaveAfterBlend(Engine::CancellationToken token);
    void ApplyUiState();

    IPlayerFactory& _playerFactory;
    PlayerMovement& _playerMovement;
    Camera::CameraLook& _cameraLook;
    IPlayerHandler& _playerHandler;
    Input::ICursorProvider& _cursorProvider;
    Configs::ISettingsProvider& _settingsProvider;
    /// The last `SetUiState`.
    bool _isRequested = false;
    // Kept apart from the request, so that releasing a hold does not wipe out what the activities
    // asked for.
    Utility::Holds _holds;
    // Shared by all pending blend waits, so one Cancel ends them together.
    Engine::CancellationSource _blendWaits;
};

} // namespace CodeBase::Player
