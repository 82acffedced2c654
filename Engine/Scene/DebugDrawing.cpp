/*
 * Breaks boxes, spheres and object outlines down into line segments, which pile up in the current
 * instance until `Clear`. `Line` checks whether drawing is on; the others check it too, to save
 * the work of computing points.
 */
#include "Engine/Scene/DebugDrawing.h"

#include "Engine/Assets/Shape.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/IShapeSource.h"

namespace Engine {
namespace {

constexpr int CircleSteps = 24;

// Child poses are composed from their local values onto the given matrix, not read from the world,
// so a model can be outlined where it does not stand.
void OutlineShapes(const SceneObject& object, const Mat4& toWorld, Color color)
{
    if (const auto* source = object.Get<IShapeSource>()) {
        MeshData mesh;
        for (std::size_t index = 0; index < source->PartCount(); ++index)
            AppendShape(source->Part(index), 0, mesh);
        const auto corner = [&](std::size_t i) { return toWorld * Vec4(mesh.vertices[mesh.indices[i]].position, 1); };
        // Joins the corners of each triangle in a loop: 0 to 1, 1 to 2, and 2 back to 0.
        for (std::size_t i = 0; i < mesh.indices.size(); ++i)
            DebugDrawing::Line(corner(i), corner(i % 3 == 2 ? i - 2 : i + 1), color);
    }
    for (const auto& child : object.Children())
        OutlineShapes(*child, toWorld * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()),
                      color);
}

} // namespace

void DebugDrawing::Line(Vec3 from, Vec3 to, Color color)
{
    if (AreOn())
        Current()._segments.push_back({from, to, color});
}

void DebugDrawing::Box(Vec3 centre, Quat rotation, Vec3 size, Color color)
{
    // The three low bits choose the side on x, y and z: 5 gives (1, 0, 1), so the offset is (0.5,
    // -0.5, 0.5) times the size.
    const auto corner = [&](int bits) {
        return centre + rotation * ((Vec3(bits & 1, bits >> 1 & 1, bits >> 2 & 1) - 0.5f) * size);
    };
    for (int bits = 0; bits < 8 && AreOn(); ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Starting only from the corner whose bit is clear draws each edge once, 12 in all
            // rather than 24.
            if (!(bits & axis))
                Line(corner(bits), corner(bits | axis), color);
        }
    }
}

void DebugDrawing::Sphere(Vec3 centre, float radius, Color color)
{
    // Three circles, in the planes xy, yz and zx. The last step ends at a full turn, which closes
    // the circle.
    for (int axis = 0; axis < 3 && AreOn(); ++axis) {
        const auto point = [&](int step) {
            const float angle = 2 * Pi * static_cast<float>(step) / CircleSteps;
            Vec3 offset{};
            offset[axis] = std::cos(angle);
            offset[(axis + 1) % 3] = std::sin(angle);
            return centre + offset * radius;
        };
        for (int step = 0; step < CircleSteps; ++step)
            Line(point(step), point(step + 1), color);
    }
}

void DebugDrawing::Outline(const SceneObject& model, Vec3 position, Quat rotation, Color color)
{
    if (AreOn())
        OutlineShapes(model, Compose(position, rotation, model.WorldScale()), color);
}

} // namespace Engine
