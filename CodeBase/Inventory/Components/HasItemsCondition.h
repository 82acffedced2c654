#pragma once

#include "CodeBase/Inventory/Components/ItemListCondition.h"

namespace CodeBase::Inventory::Components {

/// Met while every item of a list is held.
class HasItemsCondition : public ItemListCondition {};

} // namespace CodeBase::Inventory::Components
