#include "CodeBase/Inventory/Components/HasTwoItemsCondition.h"

namespace CodeBase::Inventory::Components {

const Engine::LocalizedString& HasTwoItemsCondition::Message() const
{
    if (Items().Holds(requiredItemOne))
        return messageOne;
    return Items().Holds(requiredItemTwo) ? messageTwo : defaultMessage;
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
