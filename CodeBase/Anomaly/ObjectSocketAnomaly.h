#pragma once

#include "CodeBase/Anomaly/AnomalyTrigger.h"

namespace Engine {
class Collider;
}

namespace CodeBase::Interactive {
class InteractiveObject;
}

namespace CodeBase::Inventory {
class IInventorySystem;
class InventoryComponent;
} // namespace CodeBase::Inventory

namespace CodeBase::Anomaly {

/// The place of an item: an anomaly from when the item is taken until the player puts it back.
class ObjectSocketAnomaly : public AnomalyTrigger {
public:
    void Construct(Inventory::IInventorySystem& inventorySystem) { _inventorySystem = &inventorySystem; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Activate();
    void SetObjectOnSocket();

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    Engine::Ref<Inventory::InventoryComponent> target;
    Engine::Ref<Engine::Collider> col;
    Inventory::IInventorySystem* _inventorySystem = nullptr;
};

} // namespace CodeBase::Anomaly
