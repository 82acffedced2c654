#pragma once

#include "CodeBase/StopTheBarMiniGame/BarGame.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "CodeBase/Utility/Interfaces/IManagedUpdate.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::StopTheBarMiniGame {

class StopTheBarComponent;
class StopTheBarLevel;

namespace UI {
class IStopTheBarMiniGameViewProxy;
}

/// The bar game with levels: a hit leads to the next one, a miss back to the first.
class StopTheBarMiniGameSystem : public BarGame, public Utility::IConstructed, public Utility::IManagedUpdate {
public:
    StopTheBarMiniGameSystem(const Engine::RefList<StopTheBarComponent>& components,
                             Player::IPlayerHandler& playerHandler, Player::IPlayerStateHandler& playerStateHandler,
                             Hud::HudProxy& hudProxy, Inventory::IInventoryViewProxy& inventoryViewProxy,
                             UI::IStopTheBarMiniGameViewProxy& viewProxy);

    void Construct() override;
    void Tick(float deltaTime) override;

private:
    static constexpr int BeforeFirstLevel = -1;

    void Start(StopTheBarComponent& station);
    const StopTheBarLevel& Level() const;
    /// Past the last level the game is won.
    void SetupNextLevel();
    void CheckPlayerInput(bool isCorrect) override;
    void Failure();
    void Complete();
    void OnStop() override;

    const Engine::RefList<StopTheBarComponent>& _components;
    UI::IStopTheBarMiniGameViewProxy& _viewProxy;
    Engine::Ref<StopTheBarComponent> _currentComponent;
    int _levelIndex = BeforeFirstLevel;
    /// A level is running and accepts a stop.
    bool _hasLevel = false;
};

} // namespace CodeBase::StopTheBarMiniGame
