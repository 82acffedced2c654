#include "CodeBase/Inventory/Components/ItemLockCondition.h"

namespace CodeBase::Inventory::Components {

void ItemLockCondition::Construct(IInventorySystem& inventorySystem)
{
    _items.Start(inventorySystem, RequiredItems());
    _items.OnAdded.Subscribe(this, &ItemLockCondition::ItemAdded);
    _items.OnRemoved.Subscribe(this, &ItemLockCondition::ItemRemoved);
}

void ItemLockCondition::Describe(Engine::Fields& fields)
{
    InteractionLockCondition::Describe(fields);
    fields.Optional("consumeItemAfterUse", consumeItemAfterUse);
}

void ItemLockCondition::OnDoActions()
{
    if (!consumeItemAfterUse)
        return;
    // Set first, so that the removals do not lock it again.
    _isItemConsumed = true;
    Consume(_items);
}

void ItemLockCondition::ItemAdded()
{
    if (IsMet())
        StateChanged(false);
}

void ItemLockCondition::ItemRemoved()
{
    if (!_isItemConsumed && !IsMet())
        StateChanged(true);
}

} // namespace CodeBase::Inventory::Components
