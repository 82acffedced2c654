/*
 * Tests the inventory when the sibling object is used, and raises onItemMissing if the item is
 * absent. The result stays in _passed, which affects later uses only when checkOnce is set.
 */
#include "CodeBase/Inventory/Components/InventoryCondition.h"

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Inventory/IInventorySystem.h"

namespace CodeBase::Inventory::Components {

void InventoryCondition::Construct(IInventorySystem& inventorySystem)
{
    _inventorySystem = inventorySystem;
}

void InventoryCondition::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Required("inventoryObject", inventoryObject)
        .Optional("checkOnce", checkOnce)
        .Optional("onItemMissing", onItemMissing);
}

void InventoryCondition::OnCreate()
{
    // Interact goes through _inventorySystem, so Construct has to run before the object is first
    // used.
    interactiveObject->OnInteracted.Subscribe(this, &InventoryCondition::Interact);
}

void InventoryCondition::Interact()
{
    // With checkOnce, two uses without the item raise the event twice; after a third that finds
    // it, later uses stay silent even if the item is gone.
    if (checkOnce && _passed)
        return;
    _passed = _inventorySystem->HasItem(inventoryObject);
    if (!_passed)
        onItemMissing();
}

} // namespace CodeBase::Inventory::Components
