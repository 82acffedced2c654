#pragma once

#include "CodeBase/Inventory/InventoryComponent.h"

namespace CodeBase::Inventory {

/// An item that is there to be thrown. It is carried and dropped like any other.
class ThrowableComponent : public InventoryComponent {};

} // namespace CodeBase::Inventory
