/*
 * Declares the service that accepts or ignores requests to look through a point. Its own state is
 * a flag and the point last accepted; the rest are references to services that it switches but
 * does not own, so they must outlive it.
 */
#pragma once

#include "CodeBase/LookAtPoint/LookAtPointComponent.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::Interactive {
class IInteractiveSystem;
}

namespace CodeBase::Inventory {
class IInventoryViewProxy;
}

namespace CodeBase::Player {
class IPlayerHandler;
class IPlayerStateHandler;
} // namespace CodeBase::Player

namespace CodeBase::SharedUI {
class CloseViewProxy;
}

namespace CodeBase::LookAtPoint {

/// Lets the player look through one point at a time. Things can still be used from there, with the pointer.
class LookAtPointSystem : public Engine::Owner, public Utility::IConstructed {
public:
    LookAtPointSystem(SharedUI::CloseViewProxy& closeViewProxy, Inventory::IInventoryViewProxy& inventoryViewProxy,
                      Interactive::IInteractiveSystem& interactiveSystem,
                      Player::IPlayerStateHandler& playerStateHandler, Player::IPlayerHandler& playerHandler,
                      const Engine::RefList<LookAtPointComponent>& lookAtPoints);

    // Until this has run, a point's `OnStart` does not reach the system.
    void Construct() override;

private:
    void Start(LookAtPointComponent& point);
    // Does nothing unless a look is on, so several events may lead here for the same look.
    void End();

    SharedUI::CloseViewProxy& _closeViewProxy;
    Inventory::IInventoryViewProxy& _inventoryViewProxy;
    Interactive::IInteractiveSystem& _interactiveSystem;
    Player::IPlayerStateHandler& _playerStateHandler;
    Player::IPlayerHandler& _playerHandler;
    // Held by reference, so the list must still exist when `Construct` walks it.
    const Engine::RefList<LookAtPointComponent>& _lookAtPoints;
    // Kept after `End` until the next `Start` replaces it, so it does not tell whether a look is
    // on; the flag below does.
    Engine::Ref<LookAtPointComponent> _lookAtPointComponent;
    bool _isLookingAtPoint = false;
};

} // namespace CodeBase::LookAtPoint
