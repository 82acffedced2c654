/*
 * Declares the fields of one kind of item and loads its template on demand, keeping it so that
 * later calls have nothing to load.
 */
#include "CodeBase/Inventory/Configs/InventoryObjectConfig.h"

#include "CodeBase/ResourceManagement/AssetService.h"
#include "Engine/Rendering/Texture.h"

namespace CodeBase::Inventory::Configs {

void InventoryObjectConfig::Describe(Engine::Fields& fields)
{
    fields.Required("configID", configID)
        .Optional("itemName", itemName)
        .Required("itemKey", itemKey)
        .Required("sprite", sprite)
        .Required("objectTemplate", objectTemplate);
}

Engine::Task<> InventoryObjectConfig::Load()
{
    // If loading throws, _loadedTemplate stays null and the next call tries again.
    if (!_loadedTemplate)
        _loadedTemplate = co_await ResourceManagement::AssetService::AssetReference.Load(objectTemplate);
}

} // namespace CodeBase::Inventory::Configs
