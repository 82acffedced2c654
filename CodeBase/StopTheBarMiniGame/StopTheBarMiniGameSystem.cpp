/*
 * Plays a station's levels in order. A station's `OnStart` leads to `Start`, `Tick` sweeps the bar
 * while a level runs, and a stop press comes back through `CheckPlayerInput`, which sets up the
 * next level or begins again. `_currentComponent` is set only between a successful `Open` and
 * `OnStop`, so `Level` may be called only in that time and with a valid index.
 */
#include "CodeBase/StopTheBarMiniGame/StopTheBarMiniGameSystem.h"

#include "CodeBase/StopTheBarMiniGame/StopTheBarComponent.h"
#include "CodeBase/StopTheBarMiniGame/UI/IStopTheBarMiniGameViewProxy.h"
#include "Engine/Core/Random.h"

namespace CodeBase::StopTheBarMiniGame {

StopTheBarMiniGameSystem::StopTheBarMiniGameSystem(const Engine::RefList<StopTheBarComponent>& components,
                                                   Player::IPlayerHandler& playerHandler,
                                                   Player::IPlayerStateHandler& playerStateHandler,
                                                   Hud::HudProxy& hudProxy,
                                                   Inventory::IInventoryViewProxy& inventoryViewProxy,
                                                   UI::IStopTheBarMiniGameViewProxy& viewProxy)
    : BarGame(playerHandler, playerStateHandler, hudProxy, inventoryViewProxy, viewProxy),
      _components(components),
      _viewProxy(viewProxy)
{
}

void StopTheBarMiniGameSystem::Construct()
{
    for (const auto& station : _components)
        station->OnStart.Subscribe(this, &StopTheBarMiniGameSystem::Start);
    Listen();
}

void StopTheBarMiniGameSystem::Tick(float deltaTime)
{
    if (_hasLevel)
        Sweep(Level().Speed() * deltaTime);
}

void StopTheBarMiniGameSystem::Start(StopTheBarComponent& station)
{
    if (!Open(station))
        return;
    _currentComponent = station;
    _levelIndex = BeforeFirstLevel;
    SetupNextLevel();
}

const StopTheBarLevel& StopTheBarMiniGameSystem::Level() const
{
    return _currentComponent->Levels()[static_cast<std::size_t>(_levelIndex)];
}

void StopTheBarMiniGameSystem::SetupNextLevel()
{
    // With three levels the index runs through 0, 1 and 2, and reaching 3 wins. A station without
    // levels is won as soon as it starts.
    if (++_levelIndex >= std::ssize(_currentComponent->Levels())) {
        Complete();
        return;
    }
    RewindBar();
    _viewProxy.Construct(Engine::Random::Range(0.0f, 1.0f), Level().Size());
    _hasLevel = true;
}

void StopTheBarMiniGameSystem::CheckPlayerInput(bool isCorrect)
{
    // Takes the running level away, so one level accepts one stop and the bar stands still until
    // the next is set up.
    if (!std::exchange(_hasLevel, false))
        return;
    // A miss puts the index back to -1, so the shared `SetupNextLevel` call below moves to level
    // 0. If the game has ended, `_currentComponent` is null and that call must not happen.
    if (!isCorrect)
        Failure();
    // The station's `onFail` may have ended the game.
    if (IsStarted())
        SetupNextLevel();
}

void StopTheBarMiniGameSystem::Failure()
{
    _currentComponent->Fail();
    _levelIndex = BeforeFirstLevel;
}

void StopTheBarMiniGameSystem::Complete()
{
    // Must come before `Stop`, which clears `_currentComponent` through `OnStop`. `Stop` also
    // releases the station, but its completed mark keeps it from starting again.
    _currentComponent->Complete();
    Stop();
}

void StopTheBarMiniGameSystem::OnStop()
{
    _currentComponent = nullptr;
    _hasLevel = false;
}

} // namespace CodeBase::StopTheBarMiniGame
