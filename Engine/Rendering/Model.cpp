/*
 * Bakes shapes or a ready mesh into one vertex list, with index lists grouped by texture and
 * transparency. Each part becomes a temporary mesh, gets back faces if its material asks for them,
 * and goes through `Add`, which writes the material's colours into the vertices. Large opaque
 * boxes are also noted as occluders.
 */
#include "Engine/Rendering/Model.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float NarrowestOccluder = 0.35f;

void AddBackFaces(MeshData& mesh)
{
    // Taken before the loop, which lengthens the same list.
    const auto count = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t i = 0; i < count; ++i)
        mesh.vertices.push_back({mesh.vertices[i].position, -mesh.vertices[i].normal, mesh.vertices[i].uv});
    // Walking backwards reverses the winding, so the copies face the other way: with 4 vertices,
    // 0, 1, 2 adds 6, 5, 4.
    for (std::size_t i = mesh.indices.size(); i > 0; --i)
        mesh.indices.push_back(mesh.indices[i - 1] + count);
}

} // namespace

Model::Model(std::vector<ModelPart> parts) : _parts(std::move(parts))
{
    MeshData mesh;
    for (const ModelPart& part : _parts) {
        const Material& material = Material::OrPlain(part.material);
        mesh.vertices.clear();
        mesh.indices.clear();
        AppendShape(part.shape, material.tile, mesh);
        if (material.twoSided)
            AddBackFaces(mesh);
        Add(mesh, material);

        // A wall of 0.1 by 3 by 4 has a breadth of 3 and counts; a post of 0.1 by 0.1 by 3 has 0.1
        // and does not.
        if (part.shape.kind == ShapeKind::Box && !material.transparent && part.Breadth() >= NarrowestOccluder) {
            for (int copy = 0; copy < part.shape.repeat.count; ++copy)
                _occluders.push_back(part.Box(copy));
        }
    }
    // Plain details such as beams and frames lie in front of textured surfaces, and then save shading them.
    std::ranges::sort(_sections, {}, [](const Section& section) {
        // False sorts before true, so transparency decides first and texture second.
        return std::pair(section.isTransparent, section.texture != nullptr);
    });
}

// Leaves the parts and occluders empty, so such a model hides nothing.
Model::Model(const MeshData& mesh, const Material& material)
{
    Add(mesh, material);
}

std::size_t Model::OpaqueIndexCount() const
{
    std::size_t count = 0;
    for (const Section& section : _sections)
        count += section.isTransparent ? 0 : section.indices.size();
    return count;
}

void Model::Add(const MeshData& mesh, const Material& material)
{
    auto section = std::ranges::find_if(_sections, [&](const Section& other) {
        return other.texture == material.texture && other.isTransparent == material.transparent;
    });
    if (section == _sections.end())
        section = _sections.insert(section, {material.texture, material.transparent, {}});
    // Must run before the vertices are appended, since the current vertex count is the offset for
    // this mesh's indices.
    for (const std::uint32_t index : mesh.indices)
        section->indices.push_back(index + static_cast<std::uint32_t>(_vertices.size()));

    // An unlit material has black as its lit colour and puts its own colour into the emission
    // instead.
    const Vec3 lit = material.unlit ? Vec3(0) : material.color.Rgb();
    const Pixel color = Pixel::From(Vec4(lit, material.transparent ? material.color.a : 1));
    const Pixel emission = Pixel::From((material.unlit ? material.color : material.emission).Rgba());
    for (const MeshVertex& vertex : mesh.vertices) {
        _vertices.push_back({vertex.position, vertex.normal, vertex.uv, color, emission});
        _bounds.Include(vertex.position);
    }
}

} // namespace Engine
