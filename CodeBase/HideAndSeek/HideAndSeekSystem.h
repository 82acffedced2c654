/*
 * Keeps track of the hiding place in use and of how far the player has got. Three fields hold this
 * state together. Without a current place the player is free. With one, _isInteracted alone means
 * the way in, _isHided alone means inside, and both together mean the way out.
 */
#pragma once

#include "CodeBase/HideAndSeek/HideAndSeekComponent.h"
#include "CodeBase/HideAndSeek/IHideAndSeekSystem.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::Input {
class IInputSystem;
}
namespace CodeBase::Interactive {
class IInteractiveSystem;
}
namespace CodeBase::Player {
class IPlayerHandler;
}

namespace CodeBase::HideAndSeek {

/// Takes the player into the hiding place that was used, and out again at the next click anywhere.
class HideAndSeekSystem : public Engine::Owner, public Utility::IConstructed, public IHideAndSeekSystem {
public:
    HideAndSeekSystem(const Engine::RefList<HideAndSeekComponent>& components, Input::IInputSystem& inputSystem,
                      Player::IPlayerHandler& playerHandler, Player::IPlayerStateHandler& playerStateHandler,
                      Hud::HudProxy& hudProxy, Interactive::IInteractiveSystem& interactiveSystem,
                      Inventory::IInventoryViewProxy& inventoryViewProxy);

    void Construct() override;
    bool IsPlayerHidden() const override;

private:
    Engine::Task<> Hide(HideAndSeekComponent& component);
    Engine::Task<> ComeOut();
    // Ends the hiding from any stage when the player is caught, without playing the way out.
    void Clear();
    // The common end of ComeOut and Clear, called once the place itself has been dealt with.
    void Leave();

    Engine::RefList<HideAndSeekComponent> _components;
    Input::IInputSystem& _inputSystem;
    Player::IPlayerHandler& _playerHandler;
    Player::IPlayerStateHandler& _playerStateHandler;
    Hud::HudProxy& _hudProxy;
    Interactive::IInteractiveSystem& _interactiveSystem;
    Inventory::IInventoryViewProxy& _inventoryViewProxy;

    Engine::Ref<HideAndSeekComponent> _currentComponent;
    // Stays true during the way out, when the place may already report the player as visible.
    bool _isHided = false;
    /// The player is on the way in or out.
    bool _isInteracted = false;
    Engine::CancellationSource _cts;
};

} // namespace CodeBase::HideAndSeek
