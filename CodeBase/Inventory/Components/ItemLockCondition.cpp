/*
 * Turns the arrivals and departures that the watch reports into StateChanged calls: false when the
 * condition is met, true when it is not. Running the actions may consume the items, after which
 * removals are ignored.
 */
#include "CodeBase/Inventory/Components/ItemLockCondition.h"

namespace CodeBase::Inventory::Components {

void ItemLockCondition::Construct(IInventorySystem& inventorySystem)
{
    // RequiredItems() is virtual, so a subclass that builds its list must do so before calling
    // this.
    _objectsAvailability.Start(inventorySystem, RequiredItems());
    _objectsAvailability.OnAdded.Subscribe(this, &ItemLockCondition::ItemAdded);
    _objectsAvailability.OnRemoved.Subscribe(this, &ItemLockCondition::ItemRemoved);
    // The watch holds nothing yet, so this picks the message for empty hands.
    ChooseMessage();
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
    Consume(_objectsAvailability);
}

void ItemLockCondition::ItemAdded()
{
    // Chosen before StateChanged, so that code reacting to the change already reads the new
    // message.
    ChooseMessage();
    if (IsMet())
        StateChanged(false);
}

void ItemLockCondition::ItemRemoved()
{
    if (_isItemConsumed)
        return;
    ChooseMessage();
    if (!IsMet())
        StateChanged(true);
}

} // namespace CodeBase::Inventory::Components
