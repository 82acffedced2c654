#pragma once

#include "Engine/Core/Event.h"

namespace CodeBase::Inventory {

class InventoryComponent;

/// What the player carries.
class IInventorySystem {
public:
    virtual ~IInventorySystem() = default;

    Engine::Event<InventoryComponent&> OnItemAdded;
    /// The item is still in its slot while this is raised.
    Engine::Event<InventoryComponent&> OnItemRemoved;

    /// A full inventory first drops the selected item, or else the first.
    virtual void AddObject(InventoryComponent& component) = 0;
    /// Takes that very item out of its slot and leaves it hidden. False for null or an item that is not held.
    virtual bool TryDeleteObject(const InventoryComponent* component) = 0;
    virtual bool HasItem(int itemConfigID) const = 0;
    /// The first held item of that kind, or null.
    virtual InventoryComponent* GetItem(int itemConfigID) const = 0;
    virtual int CountItems(int itemConfigID) const = 0;
};

} // namespace CodeBase::Inventory
