/*
 * Runs the part of a bar game that does not depend on its rules. `Open` claims the screen for a
 * station and `Stop` gives it back, whether called by the derived game, the exit button or a
 * catch. `_isStarted` guards both, and stop presses reach `CheckPlayerInput` only while it is set.
 */
#include "CodeBase/StopTheBarMiniGame/BarGame.h"

#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Inventory/IInventoryViewProxy.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "CodeBase/StopTheBarMiniGame/BarStation.h"
#include "CodeBase/StopTheBarMiniGame/UI/IBarViewProxy.h"

#include <cmath>

namespace CodeBase::StopTheBarMiniGame {
namespace {

/// There and back, in track lengths.
constexpr float RoundTrip = 2;

} // namespace

BarGame::BarGame(Player::IPlayerHandler& playerHandler, Player::IPlayerStateHandler& playerStateHandler,
                 Hud::HudProxy& hudProxy, Inventory::IInventoryViewProxy& inventoryViewProxy,
                 UI::IBarViewProxy& barView)
    : _playerHandler(playerHandler),
      _playerStateHandler(playerStateHandler),
      _hudProxy(hudProxy),
      _inventoryViewProxy(inventoryViewProxy),
      _barView(barView)
{
}

void BarGame::Listen()
{
    _barView.OnExit().Subscribe(this, &BarGame::Stop);
    _barView.OnPlayerStoppedBar().Subscribe(this, [this](bool inZone) {
        if (_isStarted)
            CheckPlayerInput(inZone);
    });
    _playerHandler.OnPlayerCaught.Subscribe(this, &BarGame::Stop);
}

bool BarGame::Open(BarStation& station)
{
    if (_isStarted) {
        // The station marked itself active before asking, so without this release it would ignore
        // every later use.
        station.Release();
        return false;
    }
    // Calls off the wait that an earlier `Stop` may have left running, which could otherwise end
    // the UI state during this game.
    _cts.Cancel();
    _station = station;
    _isStarted = true;
    _playerStateHandler.SetUiState(true);
    _hudProxy.HintView().Hide();
    _inventoryViewProxy.Hide();
    return true;
}

void BarGame::Stop()
{
    // Clearing the flag at once makes a second or nested call return here.
    if (!std::exchange(_isStarted, false))
        return;
    _barView.Hide();
    OnStop();
    if (const auto station = std::exchange(_station, nullptr))
        station->Release();
    _hudProxy.HintView().Show();
    _inventoryViewProxy.Show();
    _playerStateHandler.DeactivateUiStateWhenBlended(_cts.Restart());
}

void BarGame::Sweep(float distance)
{
    // A time of 0.5 gives 0.5, 1 gives the far end and 1.5 gives 0.5 on the way back. From 1.9, a
    // distance of 0.3 wraps to 0.2.
    _barTime = std::fmod(_barTime + distance, RoundTrip);
    _barView.SetBarValue(1 - std::abs(_barTime - 1));
}

} // namespace CodeBase::StopTheBarMiniGame
