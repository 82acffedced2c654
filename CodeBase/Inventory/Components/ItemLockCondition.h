/*
 * Joins a lock condition to an ItemWatch and leaves three steps open to subclasses: when the
 * condition is met, what is consumed and which message applies. By default every listed item is
 * required and consumed.
 */
#pragma once

#include "CodeBase/InteractiveLock/InteractionLockCondition.h"
#include "CodeBase/Inventory/Components/IInventoryDependencyComponent.h"
#include "CodeBase/Inventory/Components/ItemWatch.h"

namespace CodeBase::Inventory::Components {

/// A lock condition that follows the inventory. Once it has consumed its items it stays open for good.
class ItemLockCondition : public InteractiveLock::InteractionLockCondition, public IInventoryDependencyComponent {
public:
    void Construct(IInventorySystem& inventorySystem) override;
    // Construct passes a copy to the watch, so later changes to the list have no effect on it.
    virtual std::vector<ItemId> RequiredItems() const = 0;

protected:
    void Describe(Engine::Fields& fields) override;
    // Read-only for subclasses; they get a watch they can change only as the argument of Consume.
    const ItemWatch& Items() const { return _objectsAvailability; }

private:
    virtual bool IsMet() const { return _objectsAvailability.HoldsAll(); }
    virtual void Consume(ItemWatch& items) { items.ConsumeAll(); }
    virtual void ChooseMessage() {}

    void OnDoActions() override;
    void ItemAdded();
    void ItemRemoved();

    bool consumeItemAfterUse = false;
    ItemWatch _objectsAvailability;
    bool _isItemConsumed = false;
};

} // namespace CodeBase::Inventory::Components
