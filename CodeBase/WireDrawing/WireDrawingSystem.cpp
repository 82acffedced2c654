/*
 * Runs the life of an open wire board. Construct hooks it up to the boards, the player and the
 * panel. From then on a board's OnStart leads to StartDrawing, and its end, the panel's exit or
 * the player being caught leads to StopDrawing. `_wireDrawingComponent` is the board now open, and
 * null means closed.
 */
#include "CodeBase/WireDrawing/WireDrawingSystem.h"

#include "CodeBase/ADS/RewardedAdHandler.h"
#include "CodeBase/Inventory/IInventoryViewProxy.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "CodeBase/WireDrawing/IWireDrawingViewProxy.h"
#include "CodeBase/WireDrawing/WireDrawingComponent.h"

namespace CodeBase::WireDrawing {

WireDrawingSystem::WireDrawingSystem(const Engine::RefList<WireDrawingComponent>& wireDrawingComponents,
                                     Input::IInputSystem& inputSystem, Player::IPlayerHandler& playerHandler,
                                     Player::IMainCamera& mainCamera, Player::IPlayerStateHandler& playerStateHandler,
                                     Inventory::IInventoryViewProxy& inventoryViewProxy,
                                     IWireDrawingViewProxy& viewProxy, ADS::RewardedAdHandler& rewardedAdHandler)
    : _wireDrawingComponents(wireDrawingComponents),
      _inputSystem(inputSystem),
      _playerHandler(playerHandler),
      _mainCamera(mainCamera),
      _playerStateHandler(playerStateHandler),
      _inventoryViewProxy(inventoryViewProxy),
      _viewProxy(viewProxy),
      _rewardedAdHandler(rewardedAdHandler)
{
}

void WireDrawingSystem::Construct()
{
    // The board's camera and input pointers are null until Initialize, so that comes before its
    // events are heard.
    for (const auto& board : _wireDrawingComponents) {
        board->Initialize(_mainCamera, _inputSystem);
        board->OnStart.Subscribe(this, &WireDrawingSystem::StartDrawing);
        board->OnEnd.Subscribe(this, &WireDrawingSystem::ComponentEnded);
        board->OnFailed.Subscribe(this, &WireDrawingSystem::Failed);
    }
    _playerHandler.OnPlayerCaught.Subscribe(this, &WireDrawingSystem::StopDrawing);
    // Reaches into the loaded panel, so the view proxy's Load must have finished before Construct.
    _viewProxy.OnExit().Subscribe(this, &WireDrawingSystem::StopDrawing);
    _viewProxy.OnReset().Subscribe(this, &WireDrawingSystem::Reset);
}

void WireDrawingSystem::StartDrawing(WireDrawingComponent& board)
{
    // The last StopDrawing may still be waiting for the blend. Left alone, that wait could end the
    // UI state of the board opened here.
    _cts.Cancel();
    _viewProxy.Show();
    // Interaction stays on, so a second board can be used from the first. The first must give up its camera.
    if (_wireDrawingComponent)
        _wireDrawingComponent->Deactivate();
    _wireDrawingComponent = board;
    _rewardedAdHandler.SetReward({&board, &WireDrawingComponent::Complete});
    _playerHandler.SetRotation(board.VCamRotation());
    _playerStateHandler.SetUiState(true);
    _inventoryViewProxy.Hide();
    board.Activate();
}

void WireDrawingSystem::StopDrawing()
{
    // The player can be caught with no board open. Going on would dereference null.
    if (!_wireDrawingComponent)
        return;
    // A reward that arrives after closing must not complete this board.
    _rewardedAdHandler.ResetReward();
    _viewProxy.Hide();
    _wireDrawingComponent->Deactivate();
    _inventoryViewProxy.Show();
    _wireDrawingComponent = nullptr;
    // Restart gives this wait a fresh token, which the next StartDrawing cancels.
    _playerStateHandler.DeactivateUiStateWhenBlended(_cts.Restart());
}

void WireDrawingSystem::Reset()
{
    if (_wireDrawingComponent)
        _wireDrawingComponent->Reset();
}

} // namespace CodeBase::WireDrawing
