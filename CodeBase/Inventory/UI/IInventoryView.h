#pragma once

namespace CodeBase::Inventory::UI {

/// Marks the inventory bar and whatever stands in for it.
class IInventoryView {
public:
    virtual ~IInventoryView() = default;
};

} // namespace CodeBase::Inventory::UI
