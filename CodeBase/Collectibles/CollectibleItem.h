#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {
class Texture;
}

namespace CodeBase::Collectibles {

/// One of the things there are to find.
class CollectibleItem {
public:
    void Describe(Engine::Fields& fields);

    int ID() const { return id; }
    /// The keys of entries in the detail panel's string table.
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    const Engine::AssetPtr<Engine::Texture>& Sprite() const { return sprite; }

private:
    int id = 0;
    std::string name;
    std::string description;
    Engine::AssetPtr<Engine::Texture> sprite;
};

} // namespace CodeBase::Collectibles
