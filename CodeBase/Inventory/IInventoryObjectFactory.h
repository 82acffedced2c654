#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Task.h"

namespace CodeBase::Inventory {

class InventoryComponent;

/// Binds the scene's items to their configurations, and makes new items.
class IInventoryObjectFactory {
public:
    virtual ~IInventoryObjectFactory() = default;

    /// For every item of the scene at `Initialize`, and for every item made later.
    Engine::Event<InventoryComponent&> OnInventoryComponentCreated;
    /// For an item that was made to go straight into the inventory.
    Engine::Event<InventoryComponent&> OnAddInventoryComponent;

    /// Once, after the scope's services have been constructed.
    virtual void Initialize() = 0;
    virtual Engine::Task<Engine::Ref<InventoryComponent>> CreateInventoryObject(int configID) = 0;
};

} // namespace CodeBase::Inventory
