/*
 * Gives the player one usable chore at a time and moves the game between walking about and doing
 * it. Construct wires up the scene's chores and leaves them switched off; SetNextTask then
 * switches one on. Using that chore's object raises OnStartInteracting, which TaskInteracted
 * answers by starting it, and EndTask comes back through OnEndInteracting to TaskEnded, which
 * undoes the changes to the screen.
 */
#include "CodeBase/PlayerTask/PlayerTaskHandler.h"

#include "CodeBase/Hud/HintView.h"
#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Input/ICursorProvider.h"
#include "CodeBase/Inventory/IInventoryViewProxy.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/Player/IPlayerStateHandler.h"

namespace CodeBase::PlayerTask {
namespace {

// Counts from zero, so 2 picks the third chore; in a list of two it wraps round to the first.
constexpr std::size_t TaskAfterAdditionalLife = 2;

} // namespace

PlayerTaskHandler::PlayerTaskHandler(Input::IInputSystem& inputSystem, Player::IPlayerHandler& playerHandler,
                                     Player::IMainCamera& mainCamera, Input::ICursorProvider& cursorProvider,
                                     Inventory::IInventoryViewProxy& inventoryViewProxy,
                                     ADS::RewardedAdHandler& adHandler, Hud::HudProxy& hudProxy,
                                     const Engine::RefList<TaskComponent>& playerTaskComponents,
                                     Player::IPlayerStateHandler& playerStateHandler)
    : _inputSystem(inputSystem),
      _playerHandler(playerHandler),
      _mainCamera(mainCamera),
      _cursorProvider(cursorProvider),
      _inventoryViewProxy(inventoryViewProxy),
      _adHandler(adHandler),
      _hudProxy(hudProxy),
      _playerTaskComponents(playerTaskComponents),
      _playerStateHandler(playerStateHandler)
{
}

void PlayerTaskHandler::Construct()
{
    for (const auto& task : _playerTaskComponents) {
        task->Construct(_inputSystem, _mainCamera, _adHandler);
        task->OnStartInteracting.Subscribe(this, &PlayerTaskHandler::TaskInteracted);
        task->OnEndInteracting.Subscribe(this, &PlayerTaskHandler::TaskEnded);
        task->OnTaskEnded.Subscribe(this, &PlayerTaskHandler::TaskCompleted);
        // Nothing can be taken up until SetNextTask has picked a chore.
        task->SetActive(false);
    }
    _playerHandler.OnPlayerCaught.Subscribe(this, &PlayerTaskHandler::PlayerCaught);
}

void PlayerTaskHandler::SetNextTask()
{
    if (_playerTaskComponents.empty())
        return;
    // The old chore goes off before the new one comes on: in a list of one they are the same
    // object, which has to end up active.
    if (_playerTask)
        _playerTask->SetActive(false);

    // The counter only grows and the remainder wraps it: with four chores, 0 to 4 pick 0, 1, 2, 3
    // and 0 again. With the extra life the counter stands still.
    const std::size_t index = _hasAdditionalLife ? TaskAfterAdditionalLife : _nextTaskID++;
    _playerTask = _playerTaskComponents[index % _playerTaskComponents.size()];
    _playerTask->SetActive(true);
}

void PlayerTaskHandler::TaskInteracted(TaskComponent& task)
{
    _playerHandler.SetPlayerPositionAndRotation(task.PlayerTaskPosition());
    _playerStateHandler.SetUiState(true);
    _hudProxy.HintView().Hide();
    _inventoryViewProxy.Hide();
    _currentTask = task;
    task.StartTask();
}

void PlayerTaskHandler::TaskEnded()
{
    _hudProxy.HintView().Show();
    _inventoryViewProxy.Show();
    // With this empty, IsPlayerPerformsTask is false and PlayerCaught has nothing to end.
    _currentTask = nullptr;
    _cursorProvider.HideCursor();
    _playerStateHandler.SetUiState(false);
}

// Clears nothing itself: EndTask raises OnEndInteracting, so being caught takes the same way out
// as the close button, through TaskEnded.
void PlayerTaskHandler::PlayerCaught()
{
    // A pursuer that is already running does not stop for a player who takes up the chore again.
    if (_currentTask)
        _currentTask->EndTask();
}

} // namespace CodeBase::PlayerTask
