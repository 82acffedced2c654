#pragma once

#include "CodeBase/Inventory/Configs/InventoryObjectConfig.h"

namespace CodeBase::Inventory::Configs {

/// Every kind of item.
class InventoryObjectConfigsRepository : public Engine::Asset {
public:
    const std::vector<InventoryObjectConfig>& InventoryObjectConfigs() const { return inventoryObjectConfigs; }
    /// The first configuration with that id, or null.
    InventoryObjectConfig* Find(int configID);

private:
    void Describe(Engine::Fields& fields) override;

    std::vector<InventoryObjectConfig> inventoryObjectConfigs;
};

} // namespace CodeBase::Inventory::Configs
