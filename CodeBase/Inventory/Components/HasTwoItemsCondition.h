#pragma once

#include "CodeBase/Inventory/Components/ItemLockCondition.h"

namespace CodeBase::Inventory::Components {

/// Met while two items are held, with a message of its own for having only one of them.
class HasTwoItemsCondition : public ItemLockCondition {
public:
    void Construct(IInventorySystem& inventorySystem) override;
    const Engine::LocalizedString& Message() const override { return _currentMessage; }
    std::vector<ItemId> RequiredItems() const override { return _requiredItems; }

private:
    void Describe(Engine::Fields& fields) override;
    void ChooseMessage() override;

    Engine::LocalizedString defaultMessage;
    ItemId requiredItemOne;
    /// Said while item one is held.
    Engine::LocalizedString messageOne;
    ItemId requiredItemTwo;
    Engine::LocalizedString messageTwo;
    Engine::LocalizedString _currentMessage;
    std::vector<ItemId> _requiredItems;
};

} // namespace CodeBase::Inventory::Components
