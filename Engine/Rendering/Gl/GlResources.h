#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Rendering/Gl/GlModelStore.h"
#include "Engine/Rendering/Gl/GlSurface.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace Engine {

class Model;
class RenderTarget;
class Texture;

/// The device's copies of models and pictures: made when first drawn, and freed after their source has ended.
class GlResources {
public:
    /// Surfaces repeat their picture; the edges of a flat picture must not pick up the opposite side.
    enum class Use { Surface, Flat };

    /// Tells where the model's indices start; those of its sections follow one another.
    std::size_t Bind(const Model& model) { return _models.Bind(model); }
    void Bind(const Texture& texture, Use use);
    GlSurface& SurfaceOf(const RenderTarget& target);
    void FreeUnused();

private:
    struct Picture {
        GlTexture texture;
        std::optional<std::uint64_t> version;
    };

    template <class Copy>
    class Copies {
    public:
        Copy& Of(const Owner& source)
        {
            auto entry = _entries.find(&source);
            if (entry != _entries.end() && entry->second.source.IsAlive())
                return entry->second.copy;
            _entries.erase(&source);
            entry = _entries.try_emplace(&source).first;
            entry->second.source = source.Life();
            return entry->second.copy;
        }

        void FreeUnused()
        {
            std::erase_if(_entries, [](const auto& entry) { return !entry.second.source.IsAlive(); });
        }

    private:
        struct Entry {
            Lifetime source;
            Copy copy = Copy();
        };

        std::unordered_map<const Owner*, Entry> _entries;
    };

    GlModelStore _models;
    Copies<Picture> _surfacePictures;
    Copies<Picture> _flatPictures;
    Copies<GlSurface> _targets;
};

} // namespace Engine
