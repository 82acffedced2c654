/*
 * Turns the parts from the data into a placed model for drawing and into solid cells for the light
 * grid. The model comes from the scenery's shared cache, while the placement is the renderer's
 * own.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Rendering/Lighting/SolidGrid.h"
#include "Engine/Rendering/RenderSystem.h"

namespace Engine {
namespace {

/// From this breadth a part stops light altogether; a narrower one only dims it.
constexpr float WallBreadth = 0.45f;
constexpr SolidGrid::Density Wall{.weight = 2, .clearness = 0};
constexpr SolidGrid::Density Slats{.weight = 0.3f, .clearness = 0.1f};
/// Mugs and candles are lost in a cell.
constexpr float LeastLength = 0.4f;

} // namespace

void Renderer::Describe(Fields& fields)
{
    DescribeParts(fields, parts);
    fields.Optional("castsShadow", castsShadow);
}

std::span<const PlacedModel> Renderer::Models()
{
    if (!_model)
        _model = RenderSystem::Current().Scenery().models.ModelOf(parts);
    // Placed anew only when the object has moved since the last call, so asking repeatedly in a
    // frame is cheap.
    if (!_placed.model || _placed.toWorld != Object().WorldMatrix())
        _placed = PlacedModel::At(*_model, Object().WorldMatrix());
    return {&_placed, 1};
}

void Renderer::AddTo(SolidGrid& grid) const
{
    const Mat4& toWorld = Object().WorldMatrix();
    // One factor for all axes, their root mean square: a scale of (2, 2, 2) has length 3.46, and
    // divided by 1.73 gives 2.
    const float scale = glm::length(Object().WorldScale()) / std::sqrt(3.0f);
    for (const ModelPart& part : parts) {
        const Material& material = Material::OrPlain(part.material);
        if (material.transparent || material.unlit || glm::length(part.shape.Size()) * scale < LeastLength)
            continue;
        // A torus counts as slats however broad it is. Broad boxes are added whole, one for each
        // repeat; everything else goes in as a surface mesh.
        const bool isWall = part.Breadth() * scale >= WallBreadth && part.shape.kind != ShapeKind::Torus;
        if (isWall && part.shape.kind == ShapeKind::Box) {
            for (int copy = 0; copy < part.shape.repeat.count; ++copy)
                grid.AddBox(toWorld * part.Box(copy));
        } else {
            MeshData mesh;
            AppendShape(part.shape, 0, mesh);
            grid.AddSurface(mesh, toWorld, isWall ? Wall : Slats);
        }
    }
}

} // namespace Engine
