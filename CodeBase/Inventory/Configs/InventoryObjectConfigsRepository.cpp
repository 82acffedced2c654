#include "CodeBase/Inventory/Configs/InventoryObjectConfigsRepository.h"

#include <fmt/core.h>

#include <algorithm>

namespace CodeBase::Inventory::Configs {

InventoryObjectConfig* InventoryObjectConfigsRepository::Find(int configID)
{
    const auto config = std::ranges::find(inventoryObjectConfigs, configID, &InventoryObjectConfig::ConfigID);
    return config == inventoryObjectConfigs.end() ? nullptr : &*config;
}

void InventoryObjectConfigsRepository::Describe(Engine::Fields& fields)
{
    fields.Optional("inventoryObjectConfigs", inventoryObjectConfigs)
        .Rule("inventoryObjectConfigs", [this](const Engine::Fields::Complain& complain) {
            for (const InventoryObjectConfig& config : inventoryObjectConfigs) {
                if (Find(config.ConfigID()) != &config)
                    complain(fmt::format("the config id {} is used twice", config.ConfigID()));
            }
        });
}

} // namespace CodeBase::Inventory::Configs
