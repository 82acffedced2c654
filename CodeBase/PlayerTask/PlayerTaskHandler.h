#pragma once

#include "CodeBase/PlayerTask/IPlayerTaskHandler.h"
#include "CodeBase/PlayerTask/TaskComponent.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"

namespace CodeBase::Hud {
class HudProxy;
}
namespace CodeBase::Input {
class ICursorProvider;
}
namespace CodeBase::Inventory {
class IInventoryViewProxy;
}
namespace CodeBase::Player {
class IPlayerHandler;
class IPlayerStateHandler;
} // namespace CodeBase::Player

namespace CodeBase::PlayerTask {

/// Assigns the scene's chores in turn, and puts the player into and out of them.
class PlayerTaskHandler : public Engine::Owner, public IPlayerTaskHandler, public Utility::IConstructed {
public:
    PlayerTaskHandler(Input::IInputSystem& inputSystem, Player::IPlayerHandler& playerHandler,
                      Player::IMainCamera& mainCamera, Input::ICursorProvider& cursorProvider,
                      Inventory::IInventoryViewProxy& inventoryViewProxy, ADS::RewardedAdHandler& adHandler,
                      Hud::HudProxy& hudProxy, const Engine::RefList<TaskComponent>& playerTaskComponents,
                      Player::IPlayerStateHandler& playerStateHandler);

    void Construct() override;

    TaskComponent* PlayerTask() const override { return _playerTask.Get(); }
    TaskComponent* CurrentTask() const override { return _currentTask.Get(); }
    const Engine::RefList<TaskComponent>& PlayerTaskComponents() const override { return _playerTaskComponents; }
    bool IsPlayerPerformsTask() const override { return _currentTask && _currentTask == _playerTask; }
    void SetNextTask() override;

    /// After the extra life the chore is always the third.
    void SetContinueRewarded() { _hasAdditionalLife = true; }
    /// The line with which that NPC announces the assigned chore; empty if it has none.
    Engine::LocalizedString GetMessage(const Npc::NpcProxy& npc) const { return _playerTask->GetMessage(npc); }

private:
    void TaskInteracted(TaskComponent& task);
    void TaskEnded();
    /// Finishing assigns nothing; the chore's own designer event leads on.
    void TaskCompleted() {}
    void PlayerCaught();

    Input::IInputSystem& _inputSystem;
    Player::IPlayerHandler& _playerHandler;
    Player::IMainCamera& _mainCamera;
    Input::ICursorProvider& _cursorProvider;
    Inventory::IInventoryViewProxy& _inventoryViewProxy;
    ADS::RewardedAdHandler& _adHandler;
    Hud::HudProxy& _hudProxy;
    Engine::RefList<TaskComponent> _playerTaskComponents;
    Player::IPlayerStateHandler& _playerStateHandler;

    Engine::Ref<TaskComponent> _playerTask;
    Engine::Ref<TaskComponent> _currentTask;
    std::size_t _nextTaskID = 0;
    bool _hasAdditionalLife = false;
};

} // namespace CodeBase::PlayerTask
