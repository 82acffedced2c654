/*
 * Compares the id of each item the inventory reports as added with the configured one, and
 * completes on the first match.
 */
#pragma once

#include "CodeBase/Inventory/IInventorySystem.h"
#include "CodeBase/Inventory/InventoryComponent.h"
#include "CodeBase/QuestsFlow/Data/SceneQuestCondition.h"

namespace CodeBase::QuestsFlow::Components {

/// Met when an item of one kind enters the inventory.
class InventoryTakenObject : public Data::SceneQuestCondition {
private:
    void Describe(Engine::Fields& fields) override
    {
        SceneQuestCondition::Describe(fields);
        fields.Required("itemID", itemID);
    }

    // The subscription belongs here and not in OnCreate, because the inventory pointer is null
    // until Construct has set it.
    void OnConstruct() override { InventorySystem().OnItemAdded.Subscribe(this, &InventoryTakenObject::ItemAdded); }

    void ItemAdded(Inventory::InventoryComponent& item)
    {
        if (item.ConfigID() == itemID)
            Complete();
    }

    Inventory::ItemId itemID;
};

} // namespace CodeBase::QuestsFlow::Components
