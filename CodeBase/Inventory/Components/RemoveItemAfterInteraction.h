/*
 * Keeps a list of item ids and the inventory to take them from. Construct ties both to the use of
 * the sibling object, so Describe must have filled in that object first.
 */
#pragma once

#include "CodeBase/Inventory/Components/IInventoryDependencyComponent.h"
#include "CodeBase/Inventory/ItemId.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Interactive {
class InteractiveObject;
}

namespace CodeBase::Inventory::Components {

/// Takes items from the player whenever its object is used.
class RemoveItemAfterInteraction : public Engine::Component, public IInventoryDependencyComponent {
public:
    void Construct(IInventorySystem& inventorySystem) override;
    const std::vector<ItemId>& ItemsToRemove() const { return itemsToRemove; }

private:
    void Describe(Engine::Fields& fields) override;
    void InteractiveObjectOnInteracted();

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    std::vector<ItemId> itemsToRemove;
    // Null until Construct, which also makes the subscription, so the handler cannot run without
    // it.
    IInventorySystem* _inventorySystem = nullptr;
};

} // namespace CodeBase::Inventory::Components
