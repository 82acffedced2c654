#pragma once

namespace CodeBase::Inventory {
class IInventorySystem;
}

namespace CodeBase::Inventory::Components {

/// A scene component that the inventory hands itself to.
class IInventoryDependencyComponent {
public:
    virtual ~IInventoryDependencyComponent() = default;

    virtual void Construct(IInventorySystem& inventorySystem) = 0;
};

} // namespace CodeBase::Inventory::Components
