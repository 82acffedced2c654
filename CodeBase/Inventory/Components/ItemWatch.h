#pragma once

#include "CodeBase/Inventory/IInventorySystem.h"
#include "CodeBase/Inventory/ItemId.h"

#include <span>

namespace CodeBase::Inventory::Components {

/// Follows which of some kinds of item the player holds. An item no longer counts once it begins to leave its slot.
class ItemWatch : public Engine::Owner {
public:
    /// An item of a watched kind came or went.
    Engine::Event<> OnAdded;
    Engine::Event<> OnRemoved;

    static bool AreDistinct(std::span<const ItemId> ids);

    /// Throws if an id is repeated.
    void Start(IInventorySystem& inventorySystem, std::vector<ItemId> ids);

    bool Holds(int id) const;
    bool HoldsAll() const;
    bool HoldsAny() const;

    /// Deletes one item of each kind, in order.
    void ConsumeAll();
    /// Deletes one item of the first kind that is held.
    void ConsumeFirst();

private:
    bool Watches(const InventoryComponent& item) const;
    void ItemAdded(InventoryComponent& item);
    void ItemRemoved(InventoryComponent& item);
    void Consume(int id);

    IInventorySystem* _inventorySystem = nullptr;
    std::vector<ItemId> _ids;
    std::vector<int> _held;
};

} // namespace CodeBase::Inventory::Components
