#pragma once

#include "CodeBase/Inventory/Components/ItemLockCondition.h"

namespace CodeBase::Inventory::Components {

/// Met while two items are held, with a message of its own for having only one of them.
class HasTwoItemsCondition : public ItemLockCondition {
public:
    const Engine::LocalizedString& Message() const override;

private:
    void Describe(Engine::Fields& fields) override;
    std::vector<ItemId> RequiredItems() const override { return {requiredItemOne, requiredItemTwo}; }

    Engine::LocalizedString defaultMessage;
    ItemId requiredItemOne;
    /// Said while item one is held.
    Engine::LocalizedString messageOne;
    ItemId requiredItemTwo;
    Engine::LocalizedString messageTwo;
};

} // namespace CodeBase::Inventory::Components
