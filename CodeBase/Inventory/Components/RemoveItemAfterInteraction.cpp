/*
 * Deletes one held item for each listed id whenever the sibling object is used.
 */
#include "CodeBase/Inventory/Components/RemoveItemAfterInteraction.h"

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Inventory/IInventorySystem.h"

namespace CodeBase::Inventory::Components {

void RemoveItemAfterInteraction::Construct(IInventorySystem& inventorySystem)
{
    // Set before subscribing, because the handler dereferences it.
    _inventorySystem = &inventorySystem;
    interactiveObject->OnInteracted.Subscribe(this, &RemoveItemAfterInteraction::InteractiveObjectOnInteracted);
}

void RemoveItemAfterInteraction::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling).NotEmpty("itemsToRemove", itemsToRemove);
}

void RemoveItemAfterInteraction::InteractiveObjectOnInteracted()
{
    // For an id that is not held, GetItem gives null and TryDeleteObject returns false, so the
    // loop moves on. A list {4, 4} takes up to two items of kind 4.
    for (const int id : itemsToRemove)
        _inventorySystem->TryDeleteObject(_inventorySystem->GetItem(id));
}

} // namespace CodeBase::Inventory::Components
