/*
 * Follows one item between its place and the inventory. Taking the item activates the anomaly;
 * interacting here while carrying it puts it back and ends the anomaly.
 */
#include "CodeBase/Anomaly/ObjectSocketAnomaly.h"

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Inventory/IInventorySystem.h"
#include "CodeBase/Inventory/InventoryComponent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"

namespace CodeBase::Anomaly {

void ObjectSocketAnomaly::Describe(Engine::Fields& fields)
{
    AnomalyTrigger::Describe(fields);
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Required("target", target)
        .Required("col", col, Engine::Sibling);
}

void ObjectSocketAnomaly::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &ObjectSocketAnomaly::SetObjectOnSocket);
    target->OnTaken.Subscribe(this, &ObjectSocketAnomaly::Activate);
    // Off until the item is first taken, so the place offers no collider while nothing is wrong.
    col->SetEnabled(false);
}

void ObjectSocketAnomaly::Activate()
{
    col->SetEnabled(true);
    SetIsActivated(true);
}

void ObjectSocketAnomaly::SetObjectOnSocket()
{
    // The pointer is null until Construct has run. A player without this very item changes
    // nothing.
    if (!_inventorySystem || !_inventorySystem->HasItem(target->ConfigID()))
        return;
    _inventorySystem->TryDeleteObject(target.Get());
    // The item takes the pose of the socket's own object.
    target->Object().SetPose(Object());
    target->SetInSocket();
    // An item that has ever been dropped has a body, and would fall straight off its place.
    if (auto* body = target->Object().Get<Engine::RigidBody>())
        body->Rest();
    SetIsActivated(false);
}

} // namespace CodeBase::Anomaly
