#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Rendering/Gl/GlObject.h"

#include <unordered_map>
#include <vector>

namespace Engine {

class Model;

/// The device's copies of every model, in one pair of buffers, so that drawing one model after another changes no
/// buffers on the device, only the transform.
class GlModelStore {
public:
    GlModelStore();

    /// Binds the buffers, after uploading the model if it is not there yet, and tells where its indices start. Those of
    /// its sections follow one another from there.
    std::size_t Bind(const Model& model);
    /// Forgets the models that have ended. Their room is taken back when the buffers are next packed.
    void FreeUnused();

private:
    struct Place {
        Lifetime source;
        const Model* model;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
    };

    /// Puts it after the last one uploaded.
    void Upload(Place& place);
    /// Gives the buffers room for the living models and `vertices` and `indices` more, and uploads the living ones.
    void Repack(std::size_t vertices, std::size_t indices);

    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::unordered_map<const Owner*, Place> _places;
    std::size_t _vertexCapacity = 0;
    std::size_t _indexCapacity = 0;
    std::size_t _vertexEnd = 0;
    std::size_t _indexEnd = 0;
    std::vector<GLuint> _indexScratch;
};

} // namespace Engine
