/*
 * Runs the game in which a few hits on one track win. A station's `OnStart` leads to `Start`,
 * which opens the game, resets the count and shows the panel; `Tick` then sweeps the bar at that
 * station's speed. `CheckPlayerInput` takes the verdict on a stop and completes the station on the
 * third hit.
 */
#include "CodeBase/StopTheBarMiniGame2/StopTheBarMiniGameSystem2.h"

#include "CodeBase/StopTheBarMiniGame2/StopTheBarComponent2.h"
#include "CodeBase/StopTheBarMiniGame2/UI/IStopTheBarMiniGameViewProxy2.h"

namespace CodeBase::StopTheBarMiniGame2 {

StopTheBarMiniGameSystem2::StopTheBarMiniGameSystem2(const Engine::RefList<StopTheBarComponent2>& components,
                                                     Player::IPlayerHandler& playerHandler,
                                                     Player::IPlayerStateHandler& playerStateHandler,
                                                     Hud::HudProxy& hudProxy,
                                                     Inventory::IInventoryViewProxy& inventoryViewProxy,
                                                     UI::IStopTheBarMiniGameViewProxy2& viewProxy)
    : BarGame(playerHandler, playerStateHandler, hudProxy, inventoryViewProxy, viewProxy),
      _components(components),
      _viewProxy(viewProxy)
{
}

void StopTheBarMiniGameSystem2::Construct()
{
    for (const auto& station : _components)
        station->OnStart.Subscribe(this, &StopTheBarMiniGameSystem2::Start);
    Listen();
}

void StopTheBarMiniGameSystem2::Tick(float deltaTime)
{
    // The station is read only while a game runs, as `OnStop` empties the reference. A speed of
    // 0.5 over a frame of 0.02 seconds sweeps 0.01 of the track.
    if (IsStarted())
        Sweep(_currentComponent->Speed() * deltaTime);
}

void StopTheBarMiniGameSystem2::Start(StopTheBarComponent2& station)
{
    // A refused opening returns before anything changes, so the current station and its count stay
    // as they were.
    if (!Open(station))
        return;
    _currentComponent = station;
    _zonesTapCount = 0;
    RewindBar();
    _viewProxy.Construct();
}

void StopTheBarMiniGameSystem2::CheckPlayerInput(bool inZone)
{
    // A miss skips the increment, because `&&` stops at a false `inZone`. Testing for equality
    // makes the win fire once in a round.
    if (inZone && ++_zonesTapCount == StopTheBarComponent2::HitsToWin)
        Complete();
}

void StopTheBarMiniGameSystem2::Complete()
{
    // The station comes first, because stopping the game empties `_currentComponent` through
    // `OnStop`.
    _currentComponent->Complete();
    Stop();
}

} // namespace CodeBase::StopTheBarMiniGame2
