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
    if (IsStarted())
        Sweep(_currentComponent->Levels()[_levelIndex].Speed() * deltaTime);
}

void StopTheBarMiniGameSystem::Start(StopTheBarComponent& station)
{
    if (!Open(station))
        return;
    _currentComponent = station;
    SetupLevel(0);
}

void StopTheBarMiniGameSystem::SetupLevel(std::size_t index)
{
    const auto& levels = _currentComponent->Levels();
    if (index >= levels.size()) {
        Complete();
        return;
    }
    _levelIndex = index;
    RewindBar();
    _viewProxy.Construct(Engine::Random::Range(0.0f, 1.0f), levels[index].Size());
}

void StopTheBarMiniGameSystem::CheckPlayerInput(bool isCorrect)
{
    // The level comes first, so that the panel stays shut if the station's `onFail` ends the game.
    SetupLevel(isCorrect ? _levelIndex + 1 : 0);
    if (!isCorrect)
        _currentComponent->Fail();
}

void StopTheBarMiniGameSystem::Complete()
{
    _currentComponent->Complete();
    Stop();
}

} // namespace CodeBase::StopTheBarMiniGame
