/*
 * Walks through the triggers at construction and passes the inventory to those that are sockets.
 */
#include "CodeBase/Anomaly/AnomalySystem.h"

#include "CodeBase/Anomaly/ObjectSocketAnomaly.h"

namespace CodeBase::Anomaly {

AnomalySystem::AnomalySystem(Inventory::IInventorySystem& inventorySystem,
                             const Engine::RefList<AnomalyTrigger>& triggers)
    : _inventorySystem(inventorySystem), _triggers(triggers)
{
}

void AnomalySystem::Construct()
{
    for (const auto& trigger : _triggers) {
        // The cast yields null for other kinds of anomaly, which are skipped.
        if (auto* socket = dynamic_cast<ObjectSocketAnomaly*>(trigger.Get()))
            socket->Construct(_inventorySystem);
    }
}

} // namespace CodeBase::Anomaly
