/*
 * Carries out a look through a point from start to end. `Construct` connects the requests of all
 * points to `Start`, and three ways out to `End`: the point's interrupt, the player being caught
 * and the close view. `Start` swaps the normal view for the close button and the cursor, and `End`
 * puts these back in reverse order.
 */
#include "CodeBase/LookAtPoint/LookAtPointSystem.h"

#include "CodeBase/Interactive/IInteractiveSystem.h"
#include "CodeBase/Inventory/IInventoryViewProxy.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "CodeBase/SharedUI/CloseViewProxy.h"

namespace CodeBase::LookAtPoint {

LookAtPointSystem::LookAtPointSystem(SharedUI::CloseViewProxy& closeViewProxy,
                                     Inventory::IInventoryViewProxy& inventoryViewProxy,
                                     Interactive::IInteractiveSystem& interactiveSystem,
                                     Player::IPlayerStateHandler& playerStateHandler,
                                     Player::IPlayerHandler& playerHandler,
                                     const Engine::RefList<LookAtPointComponent>& lookAtPoints)
    : _closeViewProxy(closeViewProxy),
      _inventoryViewProxy(inventoryViewProxy),
      _interactiveSystem(interactiveSystem),
      _playerStateHandler(playerStateHandler),
      _playerHandler(playerHandler),
      _lookAtPoints(lookAtPoints)
{
}

void LookAtPointSystem::Construct()
{
    for (const auto& point : _lookAtPoints) {
        point->OnStart.Subscribe(this, &LookAtPointSystem::Start);
        point->OnInterrupt.Subscribe(this, &LookAtPointSystem::End);
    }
    // These two sources are shared by all points, so they are subscribed once, outside the loop.
    _playerHandler.OnPlayerCaught.Subscribe(this, &LookAtPointSystem::End);
    _closeViewProxy.OnClose().Subscribe(this, &LookAtPointSystem::End);
}

void LookAtPointSystem::Start(LookAtPointComponent& point)
{
    // `exchange` returns the old flag: the first call gets false and goes on, while a call during
    // a look gets true and leaves the current point in place.
    if (std::exchange(_isLookingAtPoint, true))
        return;
    _lookAtPointComponent = point;
    _inventoryViewProxy.Hide();
    _closeViewProxy.Show(false);
    _interactiveSystem.SetCursorState(true);
    _playerStateHandler.SetUiState(true);
    // Comes last, so the designer's `onStart` runs when the inventory, cursor and player state are
    // already set.
    point.StartLooking();
}

void LookAtPointSystem::End()
{
    // The player can be caught when no look is on. Without this check that would show the
    // inventory and clear the UI state although `Start` had not changed them.
    if (!std::exchange(_isLookingAtPoint, false))
        return;
    _playerStateHandler.SetUiState(false);
    _interactiveSystem.SetCursorState(false);
    _closeViewProxy.Hide();
    _inventoryViewProxy.Show();
    if (_lookAtPointComponent)
        _lookAtPointComponent->StopLooking();
}

} // namespace CodeBase::LookAtPoint
