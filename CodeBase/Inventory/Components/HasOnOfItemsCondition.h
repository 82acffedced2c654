#pragma once

#include "CodeBase/Inventory/Components/ItemListCondition.h"

namespace CodeBase::Inventory::Components {

/// Met while any item of a list is held. It consumes only the first of them.
class HasOnOfItemsCondition : public ItemListCondition {
private:
    bool IsMet() const override { return Items().HoldsAny(); }
    void Consume(ItemWatch& items) override { items.ConsumeFirst(); }
};

} // namespace CodeBase::Inventory::Components
