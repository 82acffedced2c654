/*
 * Stores the services that derived places use in their own steps, and passes an interaction on as
 * OnHide. Construct has to run before any step that needs those services.
 */
#include "CodeBase/HideAndSeek/HideAndSeekComponent.h"

#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Inventory/IInventoryViewProxy.h"
#include "CodeBase/Player/IPlayerStateHandler.h"

namespace CodeBase::HideAndSeek {

void HideAndSeekComponent::Construct(Player::IPlayerStateHandler& playerStateHandler, Hud::HudProxy& hudProxy,
                                     Inventory::IInventoryViewProxy& inventoryViewProxy)
{
    PlayerStateHandler = playerStateHandler;
    HUDProxy = hudProxy;
    InventoryViewProxy = inventoryViewProxy;
}

void HideAndSeekComponent::Describe(Engine::Fields& fields)
{
    fields.Optional("interactiveObject", interactiveObject, Engine::Sibling)
        .Optional("tweenComponents", tweenComponents);
}

void HideAndSeekComponent::OnCreate()
{
    // Describe leaves this field optional, so a place that runs this method needs its own rule for
    // it, as AnimatedHideComponent has.
    interactiveObject->OnInteracted.Subscribe(this, &HideAndSeekComponent::Interacted);
}

} // namespace CodeBase::HideAndSeek
