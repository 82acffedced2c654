/*
 * Turns a box in its object's space into a convex outline of bounds and planes, which the bake
 * takes in beside those of the solids.
 */
#include "Engine/Navigation/NavigationObstacle.h"

namespace Engine {
namespace {

constexpr float LargestSize = 150;
constexpr int CornerCount = 8;

} // namespace

Polyhedron NavigationObstacle::Outline() const
{
    Polyhedron box;
    for (int corner = 0; corner < CornerCount; ++corner) {
        // The bits of the number choose the sides: corner 5 is binary 101 and gives (0.5, -0.5,
        // 0.5).
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        box.bounds.Include(Object().ToWorld(center + side * size));
    }
    for (const Vec3 axis : {Axis::Right, -Axis::Right, Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}) {
        const Vec3 normal = Object().Rotation() * axis;
        // The planes face outwards: an unrotated unit box around x = 3 gets 3.5 for its right side
        // and -2.5 for its left.
        box.planes.push_back({normal, glm::dot(normal, Object().ToWorld(center + axis * size / 2.0f))});
    }
    return box;
}

void NavigationObstacle::Describe(Fields& fields)
{
    fields.Optional("center", center).Optional("size", size).Rule("size", "must be from 0 to 150", [this] {
        return size == glm::clamp(size, 0.0f, LargestSize);
    });
}

} // namespace Engine
