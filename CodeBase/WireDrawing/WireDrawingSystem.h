/*
 * Sits between the wire boards, the player, the inventory, the wire panel and the rewarded ad,
 * which it holds by reference and does not own. Its private methods are event handlers, subscribed
 * in Construct, so nothing happens before that has run. They share one open board and one
 * cancellation source.
 */
#pragma once

#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::ADS {
class RewardedAdHandler;
}

namespace CodeBase::Input {
class IInputSystem;
}

namespace CodeBase::Inventory {
class IInventoryViewProxy;
}

namespace CodeBase::Player {
class IMainCamera;
class IPlayerHandler;
class IPlayerStateHandler;
} // namespace CodeBase::Player

namespace CodeBase::WireDrawing {

class IWireDrawingViewProxy;
class WireDrawingComponent;

/// Opens and closes the scene's wire boards, one at a time.
class WireDrawingSystem : public Engine::Owner, public Utility::IConstructed {
public:
    WireDrawingSystem(const Engine::RefList<WireDrawingComponent>& wireDrawingComponents,
                      Input::IInputSystem& inputSystem, Player::IPlayerHandler& playerHandler,
                      Player::IMainCamera& mainCamera, Player::IPlayerStateHandler& playerStateHandler,
                      Inventory::IInventoryViewProxy& inventoryViewProxy, IWireDrawingViewProxy& viewProxy,
                      ADS::RewardedAdHandler& rewardedAdHandler);

    void Construct() override;

private:
    void StartDrawing(WireDrawingComponent& board);
    void StopDrawing();
    void ComponentEnded() { StopDrawing(); }
    // A failed run only wipes the board. It stays open, so the player can try again.
    void Failed() { Reset(); }
    void Reset();

    // A reference to the caller's list, not a copy, so that list must outlive this system.
    const Engine::RefList<WireDrawingComponent>& _wireDrawingComponents;
    Input::IInputSystem& _inputSystem;
    Player::IPlayerHandler& _playerHandler;
    Player::IMainCamera& _mainCamera;
    Player::IPlayerStateHandler& _playerStateHandler;
    Inventory::IInventoryViewProxy& _inventoryViewProxy;
    IWireDrawingViewProxy& _viewProxy;
    ADS::RewardedAdHandler& _rewardedAdHandler;
    // Null while no board is open.
    Engine::Ref<WireDrawingComponent> _wireDrawingComponent;
    // Covers the wait between closing a board and leaving the UI state.
    Engine::CancellationSource _cts;
};

} // namespace CodeBase::WireDrawing
