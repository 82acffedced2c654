#pragma once

#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/ModelPart.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Geometry that is ready to draw. Colours are in the vertices, so all parts with the same picture make one draw.
class Model : public Owner {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Pixel color;
        Pixel emission;
    };

    struct Section {
        AssetPtr<Texture> texture;
        bool isTransparent;
        std::vector<std::uint32_t> indices;
    };

    explicit Model(std::vector<ModelPart> parts);
    Model(const MeshData& mesh, const Material& material);

    const std::vector<ModelPart>& Parts() const { return _parts; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    /// The opaque ones come first.
    std::span<const Section> Sections() const { return _sections; }
    std::size_t OpaqueIndexCount() const;
    const Bounds& LocalBounds() const { return _bounds; }
    /// The boxes that are large enough to hide other things, each placing the cube from -1 to 1.
    std::span<const Mat4> Occluders() const { return _occluders; }

private:
    void Add(const MeshData& mesh, const Material& material);

    std::vector<ModelPart> _parts;
    std::vector<Vertex> _vertices;
    std::vector<Section> _sections;
    std::vector<Mat4> _occluders;
    Bounds _bounds;
};

/// A model in its place for one frame.
struct PlacedModel {
    const Model* model = nullptr;
    Mat4 toWorld{1};
    Bounds bounds;

    static PlacedModel At(const Model& model, const Mat4& toWorld)
    {
        return {&model, toWorld, model.LocalBounds().Transformed(toWorld)};
    }
};

} // namespace Engine
