#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Rendering/Gl/GlObject.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

class Model;

/// Hands out runs of places in a buffer, the first free run that is long enough, and takes them back.
class BufferRanges {
public:
    /// Everything is free again.
    void Reset(std::size_t capacity);
    /// Where a run of `count` places starts, if there is room.
    std::optional<std::size_t> Take(std::size_t count);
    /// Joins it to the free runs on either side.
    void Give(std::size_t first, std::size_t count);
    std::size_t Capacity() const { return _capacity; }

private:
    std::size_t _capacity = 0;
    /// From the first place of each free run to its length.
    std::map<std::size_t, std::size_t> _free;
};

/// The device's copies of every model, in one pair of buffers, so that drawing one model after another changes no
/// buffers on the device, only the transform.
class GlModelStore {
public:
    GlModelStore();

    /// Binds the buffers, after uploading the model if it is not there yet, and tells where its indices start. Those of
    /// its sections follow one another from there.
    std::size_t Bind(const Model& model);
    /// Takes back the room of the models that have ended.
    void FreeUnused();

private:
    /// The model is read only while it lives.
    struct Place {
        Lifetime source;
        const Model* model;
        std::size_t vertexCount;
        std::size_t indexCount;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
    };

    /// False when one of the buffers has no room left for it.
    bool Fit(Place& place);
    void Free(const Place& place);
    void Upload(const Place& place);
    /// Makes each buffer twice as large as the living models and `vertices` and `indices` more need, and uploads the
    /// living ones again, one after another in the order they had.
    void Repack(std::size_t vertices, std::size_t indices);

    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    BufferRanges _vertexRanges;
    BufferRanges _indexRanges;
    std::unordered_map<const Owner*, Place> _places;
    std::vector<GLuint> _indexScratch;
};

} // namespace Engine
