/*
 * Declares the bar game that is won by a number of hits in one round. It relies on `BarGame` for
 * opening, sweeping and stopping, and adds the current station and its hit count, both set by
 * `Start`. `Construct` must run before any station can start a game, as it makes the
 * subscriptions.
 */
#pragma once

#include "CodeBase/StopTheBarMiniGame/BarGame.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "CodeBase/Utility/Interfaces/IManagedUpdate.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::StopTheBarMiniGame2 {

class StopTheBarComponent2;

namespace UI {
class IStopTheBarMiniGameViewProxy2;
}

/// The bar game with zones: each can be hit once, and a miss costs nothing.
class StopTheBarMiniGameSystem2 : public StopTheBarMiniGame::BarGame,
                                  public Utility::IConstructed,
                                  public Utility::IManagedUpdate {
public:
    StopTheBarMiniGameSystem2(const Engine::RefList<StopTheBarComponent2>& components,
                              Player::IPlayerHandler& playerHandler, Player::IPlayerStateHandler& playerStateHandler,
                              Hud::HudProxy& hudProxy, Inventory::IInventoryViewProxy& inventoryViewProxy,
                              UI::IStopTheBarMiniGameViewProxy2& viewProxy);

    void Construct() override;
    void Tick(float deltaTime) override;

private:
    void Start(StopTheBarComponent2& station);
    void CheckPlayerInput(bool inZone) override;
    void Complete();
    void OnStop() override { _currentComponent = nullptr; }

    // Held by reference, so the list must outlive this system.
    const Engine::RefList<StopTheBarComponent2>& _components;
    UI::IStopTheBarMiniGameViewProxy2& _viewProxy;
    // Set by `Start` once the game has opened and emptied by `OnStop`, so it may be used only in
    // between.
    Engine::Ref<StopTheBarComponent2> _currentComponent;
    // Hits in the current round, from 0 up to `HitsToWin`.
    std::size_t _zonesTapCount = 0;
};

} // namespace CodeBase::StopTheBarMiniGame2
