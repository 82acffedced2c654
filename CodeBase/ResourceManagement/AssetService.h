#pragma once

#include "Engine/Assets/AssetLibrary.h"

namespace CodeBase::ResourceManagement {

/// Loads an asset by its key.
struct Resources {
    template <class T>
    Engine::Task<Engine::AssetPtr<T>> Load(std::string key) const
    {
        return Engine::AssetLibrary::Current().LoadAsync<T>(std::move(key));
    }
};

/// Loads the asset that an editor field points to.
struct ReferenceResources {
    template <class T>
    Engine::Task<Engine::AssetPtr<T>> Load(const Engine::AssetRef<T>& reference) const
    {
        return Engine::AssetLibrary::Current().LoadAsync<T>(reference.key);
    }
};

namespace AssetService {
inline constexpr ResourceManagement::Resources Resources;
inline constexpr ReferenceResources AssetReference;
} // namespace AssetService

} // namespace CodeBase::ResourceManagement
