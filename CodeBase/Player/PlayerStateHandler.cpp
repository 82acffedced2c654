/*
 * Works out whether the player is in the UI state and switches movement, look, pointer and
 * rotation fix to match. Two sources feed that state: the last SetUiState and the set of holders.
 * Each change to either goes through ApplyUiState, which raises the event first and then sets the
 * controls. The remaining methods pass camera, position and sensitivity requests on to the rig,
 * the player handler and the look.
 */
#include "CodeBase/Player/PlayerStateHandler.h"

#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Input/ICursorProvider.h"
#include "CodeBase/Player/Camera/CameraLook.h"
#include "CodeBase/Player/IPlayerFactory.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/Player/PlayerMovement.h"
#include "Engine/Cameras/CameraBrain.h"

namespace CodeBase::Player {

PlayerStateHandler::PlayerStateHandler(IPlayerFactory& playerFactory, PlayerMovement& playerMovement,
                                       Camera::CameraLook& cameraLook, IPlayerHandler& playerHandler,
                                       Input::ICursorProvider& cursorProvider,
                                       Configs::ISettingsProvider& settingsProvider)
    : _playerFactory(playerFactory),
      _playerMovement(playerMovement),
      _cameraLook(cameraLook),
      _playerHandler(playerHandler),
      _cursorProvider(cursorProvider),
      _settingsProvider(settingsProvider)
{
}

Engine::Vec3 PlayerStateHandler::PlayerPosition() const
{
    return _playerFactory.Player().Object().Position();
}

void PlayerStateHandler::SetUiState(bool state)
{
    // An earlier activity's wait would lock the pointer under the one that is opening.
    if (state)
        _blendWaits.Cancel();
    // The request is stored even while a holder keeps the state on. A SetUiState(false) under an
    // open hold changes no controls yet, but takes effect when the last hold is released.
    _isRequested = state;
    ApplyUiState();
}

void PlayerStateHandler::DeactivateUiStateWhenBlended(Engine::CancellationToken token)
{
    LeaveAfterBlend(std::move(token));
}

Engine::Task<> PlayerStateHandler::LeaveAfterBlend(Engine::CancellationToken token)
{
    // The wait hangs on the shared source, so entering the UI state ends it. The caller's token is
    // looked at only afterwards: cancelling it does not shorten the wait, but the UI state is then
    // left as it is.
    co_await Engine::Seconds(_playerFactory.CameraHandler().Brain().DefaultBlendTime(), _blendWaits.Token());
    if (!token.IsCancelled())
        SetUiState(false);
}

void PlayerStateHandler::HoldUiState(const Engine::Owner& holder)
{
    _holds.Add(holder);
    ApplyUiState();
}

void PlayerStateHandler::ReleaseUiState(const Engine::Owner& holder)
{
    // When Remove reports false the state cannot have changed, so no event is raised.
    if (_holds.Remove(holder))
        ApplyUiState();
}

void PlayerStateHandler::ApplyUiState()
{
    // If a handler answers an entry with SetUiState(false), the nested call has already given
    // control back by the time this returns. Acting on the value that was sent would take it away
    // again.
    OnChangeUiState(IsInUiState());
    // Read only now, since a handler may have changed it again.
    const bool inUiState = IsInUiState();
    _playerMovement.SetActive(!inUiState);
    _cameraLook.SetActive(!inUiState);
    inUiState ? _cursorProvider.ShowCursor() : _cursorProvider.HideCursor();
    // A separate call to SetActiveCameraRotationFix therefore lasts only until the UI state is
    // next applied.
    SetActiveCameraRotationFix(!inUiState);
}

void PlayerStateHandler::SetPositionAndRotation(const Engine::SceneObject& target)
{
    _playerHandler.SetPlayerPositionAndRotation(target);
}

void PlayerStateHandler::SetCustomRenderCameraActive(bool active, Engine::LayerMask layerMask)
{
    _playerFactory.CameraHandler().RenderTextureCamera().SetActive(active, layerMask | Engine::LayerMask::Named("UI"));
}

void PlayerStateHandler::SetCameraBlending(std::optional<float> time)
{
    _playerFactory.CameraHandler().SetCameraBlending(time);
}

void PlayerStateHandler::SetCameraDumping(bool enabled)
{
    _playerFactory.CameraHandler().ChangeCameraDumping(enabled);
}

void PlayerStateHandler::RestoreCameraDumping()
{
    // The setting is read at the moment of the call, so a choice changed while an activity was
    // open is respected.
    SetCameraDumping(_settingsProvider.InputSettings().cameraDumping);
}

void PlayerStateHandler::SetActiveCameraRotationFix(bool active)
{
    Camera::CameraHandler& rig = _playerFactory.CameraHandler();
    active ? rig.EnableRotationFix() : rig.DisableRotationFix();
}

void PlayerStateHandler::UpdateSettings()
{
    _cameraLook.UpdateSensitivity();
}

} // namespace CodeBase::Player
