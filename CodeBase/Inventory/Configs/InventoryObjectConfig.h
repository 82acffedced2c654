#pragma once

#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/Template.h"

namespace Engine {
class Texture;
}

namespace CodeBase::Inventory::Configs {

/// A kind of item. Its template is loaded only if one has to be made.
class InventoryObjectConfig : public Engine::Owner, public ResourceManagement::ILoadUnit {
public:
    void Describe(Engine::Fields& fields);
    Engine::Task<> Load() override;

    int ConfigID() const { return configID; }
    /// For designers; the player sees `ItemKey`.
    const std::string& ItemName() const { return itemName; }
    const Engine::LocalizedString& ItemKey() const { return itemKey; }
    const Engine::AssetPtr<Engine::Texture>& Sprite() const { return sprite; }
    /// Null until `Load` has run.
    const Engine::AssetPtr<Engine::Template>& LoadedTemplate() const { return _loadedTemplate; }

private:
    int configID = 0;
    std::string itemName;
    Engine::LocalizedString itemKey;
    Engine::AssetPtr<Engine::Texture> sprite;
    Engine::AssetRef<Engine::Template> objectTemplate;
    Engine::AssetPtr<Engine::Template> _loadedTemplate;
};

} // namespace CodeBase::Inventory::Configs
