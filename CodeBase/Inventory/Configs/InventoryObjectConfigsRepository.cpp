/*
 * Finds a kind of item by linear search and requires config ids to be unique, so that the first
 * match is the only one.
 */
#include "CodeBase/Inventory/Configs/InventoryObjectConfigsRepository.h"

#include <algorithm>

namespace CodeBase::Inventory::Configs {

InventoryObjectConfig* InventoryObjectConfigsRepository::Find(int configID)
{
    const auto config = std::ranges::find(inventoryObjectConfigs, configID, &InventoryObjectConfig::ConfigID);
    // Points into the vector itself, so it is valid only until the vector is resized.
    return config == inventoryObjectConfigs.end() ? nullptr : &*config;
}

void InventoryObjectConfigsRepository::Describe(Engine::Fields& fields)
{
    fields.Optional("inventoryObjectConfigs", inventoryObjectConfigs)
        .Unique("inventoryObjectConfigs", inventoryObjectConfigs, "configID", &InventoryObjectConfig::ConfigID);
}

} // namespace CodeBase::Inventory::Configs
