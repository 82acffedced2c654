#pragma once

#include "CodeBase/Tweens/TweenComponent.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Hud {
class HudProxy;
}
namespace CodeBase::Interactive {
class InteractiveObject;
}
namespace CodeBase::Inventory {
class IInventoryViewProxy;
}
namespace CodeBase::Player {
class IPlayerStateHandler;
}

namespace CodeBase::HideAndSeek {

/// A place where the player cannot be seen.
class HideAndSeekComponent : public Engine::Component {
public:
    Engine::Event<HideAndSeekComponent&> OnHide;

    Engine::Ref<Player::IPlayerStateHandler> PlayerStateHandler;
    Engine::Ref<Hud::HudProxy> HUDProxy;
    Engine::Ref<Inventory::IInventoryViewProxy> InventoryViewProxy;

    void Construct(Player::IPlayerStateHandler& playerStateHandler, Hud::HudProxy& hudProxy,
                   Inventory::IInventoryViewProxy& inventoryViewProxy);
    void Interacted() { OnHide(*this); }
    virtual Engine::Task<> OnProcessHiding() = 0;
    virtual Engine::Task<> OnComeOut() = 0;
    /// The player was caught: a running step never ends, and the place is as it was before.
    virtual void Abandon() {}

    bool IsPlayerHidden() const { return _isPlayerHidden; }
    /// Its doors or lids.
    const std::vector<Engine::Ref<Tweens::TweenComponent>>& TweenComponents() const { return tweenComponents; }

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    bool _isPlayerHidden = false;

private:
    std::vector<Engine::Ref<Tweens::TweenComponent>> tweenComponents;
};

} // namespace CodeBase::HideAndSeek
