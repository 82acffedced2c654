#pragma once

#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Ref.h"

namespace CodeBase::Hud {
class HudProxy;
}

namespace CodeBase::Inventory {
class IInventoryViewProxy;
}

namespace CodeBase::Player {
class IPlayerHandler;
class IPlayerStateHandler;
} // namespace CodeBase::Player

namespace CodeBase::StopTheBarMiniGame {

class BarStation;

namespace UI {
class IBarViewProxy;
}

/// What both bar games do alike: take the screen for one station at a time, sweep the bar, and give the screen back.
class BarGame : public Engine::Owner {
protected:
    BarGame(Player::IPlayerHandler& playerHandler, Player::IPlayerStateHandler& playerStateHandler,
            Hud::HudProxy& hudProxy, Inventory::IInventoryViewProxy& inventoryViewProxy, UI::IBarViewProxy& barView);

    /// To the panel's buttons and to a catch.
    void Listen();
    /// False while another game is open.
    bool Open(BarStation& station);
    void Stop();
    bool IsStarted() const { return _isStarted; }

    void RewindBar() { _barTime = 0; }
    /// Moves the bar on by some track lengths. It turns round at both ends.
    void Sweep(float distance);

private:
    /// The stop button was pressed during a game.
    virtual void CheckPlayerInput(bool inZone) = 0;
    virtual void OnStop() = 0;

    Player::IPlayerHandler& _playerHandler;
    Player::IPlayerStateHandler& _playerStateHandler;
    Hud::HudProxy& _hudProxy;
    Inventory::IInventoryViewProxy& _inventoryViewProxy;
    UI::IBarViewProxy& _barView;
    Engine::CancellationSource _cts;
    Engine::Ref<BarStation> _station;
    float _barTime = 0;
    bool _isStarted = false;
};

} // namespace CodeBase::StopTheBarMiniGame
