#include "CodeBase/Hud/HudProxy.h"

#include "CodeBase/Collectibles/ICollectibleSystem.h"
#include "CodeBase/Hud/Hud.h"
#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Interactive/IInteractiveSystem.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "CodeBase/SharedUI/LoadPanel.h"
#include "CodeBase/Utility/RuntimeConstants.h"
#include "Engine/Cameras/CameraSystem.h"
#include "Engine/Platform/Device.h"

namespace CodeBase::Hud {

HudProxy::HudProxy(Input::IInputSystem& inputSystem, Collectibles::ICollectibleSystem& collectibleSystem,
                   Player::IPlayerStateHandler& playerStateHandler, Player::PlayerMovement& playerMovement,
                   Interactive::IInteractiveSystem& interactiveSystem)
    : _inputSystem(inputSystem),
      _collectibleSystem(collectibleSystem),
      _playerStateHandler(playerStateHandler),
      _playerMovement(playerMovement),
      _interactiveSystem(interactiveSystem)
{
}

Engine::Task<> HudProxy::Load()
{
    _hud = co_await SharedUI::LoadPanel<Hud>(Utility::RuntimeConstants::AssetKeys::UI::HUD);
}

void HudProxy::Construct()
{
    if (Engine::Device::IsMobile())
        _inputSystem.SetDeadZone(MobileInput().DeadZone());
    else
        MobileInput().Disable();

    _collectibleSystem.OnItemCollected.Subscribe(&_hud->CollectiblesNotificationView(),
                                                 &CollectiblesNotificationView::ShowNotification);
    _playerStateHandler.OnChangeUiState.Subscribe(this, &HudProxy::UiStateChanged);
    WinnerView().OnLoadMainMenu.Subscribe(this, [this] { OnMainMenu(); });
    WinnerView().OnRestart.Subscribe(this, [this] { OnRestart(); });
    AdditionalLifeView().OnUserChoice.Subscribe(this, [this](bool choice) { OnAdditionalLife(choice); });
    _hud->VirtualJoystick().SetPlayerMovement(_playerMovement);
    _interactiveSystem.OnOutOfReach.Subscribe(this, &HudProxy::ShowOutOfReach);
    // Asked once the view has turned and moved in the frame, so that the answer is drawn with the view it is about.
    Engine::CameraSystem::Current().OnViewPlaced.Subscribe(this, &HudProxy::RefreshCrosshair);
}

void HudProxy::RefreshCrosshair()
{
    // One ray a frame, and only while the crosshair is there to show its answer.
    if (MobileInput().IsCrosshairShown())
        MobileInput().SetCrosshairReady(_interactiveSystem.IsUsableInAim());
}

void HudProxy::ShowOutOfReach(Engine::Vec2 tapPosition)
{
    // Only in play: a chore, a dialogue or a puzzle takes the taps on it for itself, however far its parts are.
    if (MobileInput().Object().IsActiveInHierarchy())
        _hud->ReachMarker().ShowAt(tapPosition);
}

void HudProxy::Hide()
{
    // Locked, or an activity that closes under the ending would bring the controls back.
    MobileInput().SetLock(true);
    MessageView().Hide();
    DialogueMessageView().Hide();
    HintView().Hide();
    HintView().HideSpecialRewardBtn();
    WinnerView().Hide();
    _hud->ReachMarker().Hide();
}

void HudProxy::UiStateChanged(bool inUiState)
{
    if (inUiState) {
        MobileInput().Disable();
        return;
    }
    MobileInput().Enable();
    // With the pointer locked again, nothing could close the prompt.
    HintView().HideAcceptPanel();
}

MobileInput& HudProxy::MobileInput() const
{
    return _hud->MobileInput();
}

MessageView& HudProxy::DialogueMessageView() const
{
    return _hud->DialogueMessageView();
}

MessageView& HudProxy::MessageView() const
{
    return _hud->MessageView();
}

HintView& HudProxy::HintView() const
{
    return _hud->HintView();
}

WinnerView& HudProxy::WinnerView() const
{
    return _hud->WinnerView();
}

AdditionalLifeView& HudProxy::AdditionalLifeView() const
{
    return _hud->AdditionalLifeView();
}

} // namespace CodeBase::Hud
