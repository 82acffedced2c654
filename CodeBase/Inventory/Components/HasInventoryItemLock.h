#pragma once

#include "CodeBase/Inventory/Components/IInventoryDependencyComponent.h"
#include "CodeBase/Inventory/Components/ItemWatch.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Interactive {
class InteractiveObject;
}

namespace CodeBase::Inventory::Components {

/// Opens an object while all its items are held, and closes it whenever one of them goes, consumed ones included.
class HasInventoryItemLock : public Engine::Component, public IInventoryDependencyComponent {
public:
    void Construct(IInventorySystem& inventorySystem) override;
    /// Leaves the object as it is from now on.
    void Disable() { _isEnabled = false; }
    const std::vector<ItemId>& RequiredItems() const { return requiredItems; }

private:
    void Describe(Engine::Fields& fields) override;
    void InventoryItemAdded() { CheckAvailability(); }
    void InventoryItemRemoved() { CheckAvailability(); }
    void CheckAvailability();
    void InteractiveObjectOnInteracted();

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    std::vector<ItemId> requiredItems;
    bool consumeItemAfterUse = false;
    ItemWatch _objectsAvailability;
    bool _isEnabled = true;
};

} // namespace CodeBase::Inventory::Components
