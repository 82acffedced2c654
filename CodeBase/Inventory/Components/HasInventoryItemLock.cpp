/*
 * Keeps an object closed unless the inventory holds all required items, and can consume them when
 * the object is used. `Construct` starts the watch on the items and subscribes to it and to the
 * object, while `CheckAvailability` turns the watch's answer into the closed state.
 */
#include "CodeBase/Inventory/Components/HasInventoryItemLock.h"

#include "CodeBase/Interactive/InteractiveObject.h"

namespace CodeBase::Inventory::Components {

void HasInventoryItemLock::Construct(IInventorySystem& inventorySystem)
{
    _objectsAvailability.Start(inventorySystem, requiredItems);
    _objectsAvailability.OnAdded.Subscribe(this, &HasInventoryItemLock::InventoryItemAdded);
    _objectsAvailability.OnRemoved.Subscribe(this, &HasInventoryItemLock::InventoryItemRemoved);
    interactiveObject->OnInteracted.Subscribe(this, &HasInventoryItemLock::InteractiveObjectOnInteracted);
}

void HasInventoryItemLock::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .NotEmpty("requiredItems", requiredItems)
        .Rule("requiredItems", "lists an id twice", [this] { return ItemWatch::AreDistinct(requiredItems); })
        .Optional("consumeItemAfterUse", consumeItemAfterUse)
        .Callable("Disable", this, &HasInventoryItemLock::Disable);
}

void HasInventoryItemLock::CheckAvailability()
{
    // Without `_isEnabled` the closed state stays as it is, open or closed.
    if (_isEnabled)
        interactiveObject->SetIsClosed(!_objectsAvailability.HoldsAll());
}

void HasInventoryItemLock::InteractiveObjectOnInteracted()
{
    // A closed object does not raise `OnInteracted`, so a failed attempt consumes nothing.
    if (_isEnabled && consumeItemAfterUse)
        _objectsAvailability.ConsumeAll();
}

} // namespace CodeBase::Inventory::Components
