/*
 * Hands a pair of items to the base condition and keeps the message in step with which of them is
 * held. The base calls ChooseMessage at Construct, and again when a watched item arrives or,
 * before consumption, leaves.
 */
#include "CodeBase/Inventory/Components/HasTwoItemsCondition.h"

namespace CodeBase::Inventory::Components {

void HasTwoItemsCondition::Construct(IInventorySystem& inventorySystem)
{
    // Filled before the base runs, since the base reads RequiredItems() to start its watch, and an
    // empty list would count as fully held.
    _requiredItems = {requiredItemOne, requiredItemTwo};
    ItemLockCondition::Construct(inventorySystem);
}

void HasTwoItemsCondition::ChooseMessage()
{
    // Item one takes precedence: with both held, messageOne is chosen.
    if (Items().Holds(requiredItemOne))
        _currentMessage = messageOne;
    else
        _currentMessage = Items().Holds(requiredItemTwo) ? messageTwo : defaultMessage;
}

void HasTwoItemsCondition::Describe(Engine::Fields& fields)
{
    ItemLockCondition::Describe(fields);
    fields.Required("defaultMessage", defaultMessage)
        .Required("requiredItemOne", requiredItemOne)
        .Required("messageOne", messageOne)
        .Required("requiredItemTwo", requiredItemTwo)
        .Required("messageTwo", messageTwo)
        .Rule("requiredItemTwo", "must differ from requiredItemOne",
              [this] { return requiredItemOne != requiredItemTwo; });
}

} // namespace CodeBase::Inventory::Components
