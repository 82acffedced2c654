/*
 * Turns the first use of the object into one `OnCreateInventoryObject`; making the item is left to
 * its subscribers.
 */
#include "CodeBase/Inventory/AddInventoryObject.h"

#include "CodeBase/Interactive/InteractiveObject.h"

namespace CodeBase::Inventory {

void AddInventoryObject::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling).Required("addedObjectID", addedObjectID);
}

void AddInventoryObject::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &AddInventoryObject::Interacted);
}

void AddInventoryObject::Interacted()
{
    // The flag is set before the event, so a use from within a listener adds no second item.
    if (!std::exchange(_added, true))
        OnCreateInventoryObject(addedObjectID);
}

} // namespace CodeBase::Inventory
