/*
 * Turns a list of world points into a six-sided tube with tapered ends. `SetPoints` only stores
 * the points and drops the model; the next `Models` call builds the mesh with `Cord` and keeps it.
 * As the points are in world space already, the model is placed with the identity matrix.
 */
#include "Engine/Rendering/LineRenderer.h"

namespace Engine {
namespace {

constexpr std::uint32_t Sides = 6;
constexpr float WidestLine = 10;

MeshData Cord(std::span<const Vec3> points, float radius)
{
    MeshData mesh;
    Vec3 heading = Axis::Forward;
    Vec3 up = Axis::Up;
    const auto addRing = [&](Vec3 centre, float ringRadius) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::uint32_t side = 0; side < Sides; ++side) {
            const Vec3 normal = AroundAxis(heading, 360.0f * static_cast<float>(side) / Sides) * up;
            mesh.vertices.push_back({centre + normal * ringRadius, normal, Vec2(0)});
            const std::uint32_t here = first + side, next = first + (side + 1) % Sides;
            // The first ring has none before it to join. In the second, side 5 has `here` 11 and
            // `next` wrapping to 6, joined to vertices 5 and 0.
            if (first > 0)
                mesh.indices.insert(mesh.indices.end(), {here - Sides, next - Sides, next, here - Sides, next, here});
        }
    };

    for (std::size_t i = 0; i < points.size(); ++i) {
        // An inner point takes the direction between its two neighbours, an end point that of its
        // one segment.
        const Vec3 along = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
        if (along != Vec3(0)) {
            // Carrying the last ring's up along keeps the cord from twisting.
            heading = along;
            up = Facing(heading, up) * Axis::Up;
        }
        // A ring without radius closes the end to a tip.
        if (i == 0)
            addRing(points[i] - heading * radius / 2.0f, 0);
        addRing(points[i], radius);
    }
    addRing(points.back() + heading * radius / 2.0f, 0);
    return mesh;
}

} // namespace

void LineRenderer::Describe(Fields& fields)
{
    fields.Optional("points", points).Ranged("width", width, 0, WidestLine).Optional("material", material);
}

void LineRenderer::SetPoints(std::span<const Vec3> newPoints)
{
    points.assign(newPoints.begin(), newPoints.end());
    _model.reset();
}

std::span<const PlacedModel> LineRenderer::Models()
{
    if (points.size() < 2)
        return {};
    if (!_model)
        _placed = PlacedModel::At(_model.emplace(Cord(points, width / 2), Material::OrPlain(material)), Mat4(1));
    return {&_placed, 1};
}

} // namespace Engine
