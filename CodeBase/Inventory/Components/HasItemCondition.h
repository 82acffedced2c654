/*
 * A single id serves as the whole list that the base class watches, so the base's test and
 * consumption apply unchanged, and the message is the same whatever is held.
 */
#pragma once

#include "CodeBase/Inventory/Components/ItemLockCondition.h"

namespace CodeBase::Inventory::Components {

/// Met while one item is held.
class HasItemCondition : public ItemLockCondition {
public:
    const Engine::LocalizedString& Message() const override { return message; }
    int RequiredItem() const { return requiredItem; }
    // Construct in the base reads this to start its watch, so requiredItem has to be filled in by
    // then.
    std::vector<ItemId> RequiredItems() const override { return {requiredItem}; }

private:
    void Describe(Engine::Fields& fields) override
    {
        ItemLockCondition::Describe(fields);
        fields.Required("requiredItem", requiredItem).Required("message", message);
    }

    ItemId requiredItem;
    Engine::LocalizedString message;
};

} // namespace CodeBase::Inventory::Components
