/*
 * Declares the system that receives the inventory and all triggers from the container, then
 * connects them when constructed.
 */
#pragma once

#include "CodeBase/Anomaly/AnomalyTrigger.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::Inventory {
class IInventorySystem;
}

namespace CodeBase::Anomaly {

/// Hands the inventory to the anomalies that need it.
class AnomalySystem : public Engine::Owner, public Utility::IConstructed {
public:
    AnomalySystem(Inventory::IInventorySystem& inventorySystem, const Engine::RefList<AnomalyTrigger>& triggers);

    void Construct() override;

private:
    // Sockets keep a pointer to this same object, so it must outlive them too.
    Inventory::IInventorySystem& _inventorySystem;
    Engine::RefList<AnomalyTrigger> _triggers;
};

} // namespace CodeBase::Anomaly
