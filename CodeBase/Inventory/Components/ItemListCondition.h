/*
 * Supplies ItemLockCondition with a list of ids and one fixed message, and leaves subclasses free
 * to change how the list is judged and consumed.
 */
#pragma once

#include "CodeBase/Inventory/Components/ItemLockCondition.h"

namespace CodeBase::Inventory::Components {

/// What the conditions over a list of items share.
class ItemListCondition : public ItemLockCondition {
public:
    const Engine::LocalizedString& Message() const override { return message; }
    std::vector<ItemId> RequiredItems() const override { return requiredItems; }

private:
    void Describe(Engine::Fields& fields) override
    {
        ItemLockCondition::Describe(fields);
        // An empty list would count as fully held, because HoldsAll is true for no ids, and a
        // repeated id would make ItemWatch::Start throw.
        fields.NotEmpty("requiredItems", requiredItems)
            .Rule("requiredItems", "lists an id twice", [this] { return ItemWatch::AreDistinct(requiredItems); })
            .Required("message", message);
    }

    std::vector<ItemId> requiredItems;
    Engine::LocalizedString message;
};

} // namespace CodeBase::Inventory::Components
