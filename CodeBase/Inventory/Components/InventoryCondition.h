#pragma once

#include "CodeBase/Inventory/Components/IInventoryDependencyComponent.h"
#include "CodeBase/Inventory/ItemId.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::Interactive {
class InteractiveObject;
}

namespace CodeBase::Inventory::Components {

/// Raises a designer event when its object is used without a certain item.
class InventoryCondition : public Engine::Component, public IInventoryDependencyComponent {
public:
    void Construct(IInventorySystem& inventorySystem) override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Interact();

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    ItemId inventoryObject;
    /// Stops checking once a use has found the item.
    bool checkOnce = false;
    Engine::DesignerEvent onItemMissing;
    Engine::Ref<IInventorySystem> _inventorySystem;
    bool _passed = false;
};

} // namespace CodeBase::Inventory::Components
