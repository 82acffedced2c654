/*
 * Builds convex hulls in object space from centres, axes and triangle meshes. Round hulls get
 * points and a radius but no faces. Meshes get their merged points first and then a plane for each
 * distinct triangle direction. AddFace pushes a plane out to the furthest point collected so far,
 * so the points must be complete before the first face is added.
 */
#include "Engine/Physics/Hull.h"

#include "Engine/Assets/Shape.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr float SameDirection = 0.99999f;
constexpr float SamePointSquared = 1e-10f;

// A flat hull would be missed by about half of all rays through rounding alone.
constexpr float LeastThickness = 1e-4f;

using Corners = std::array<const MeshVertex*, 3>;

void AddPoint(Hull& hull, Vec3 point)
{
    const auto isSame = [&](Vec3 other) { return glm::dot(other - point, other - point) < SamePointSquared; };
    if (std::ranges::none_of(hull.points, isSame))
        hull.points.push_back(point);
}

// Directions within about a quarter of a degree count as one face, and the first one keeps its
// texture mapping. The plane goes through the furthest point of the whole hull, not through the
// triangle it came from, which is how hollows get bridged.
void AddFace(Hull& hull, Vec3 normal, Vec4 u = {}, Vec4 v = {})
{
    if (std::ranges::any_of(hull.faces,
                            [&](const Plane& face) { return glm::dot(face.normal, normal) > SameDirection; }))
        return;
    float front = -Infinity;
    float back = Infinity;
    for (const Vec3& point : hull.points) {
        front = std::max(front, glm::dot(normal, point));
        back = std::min(back, glm::dot(normal, point));
    }
    hull.faces.push_back({{normal, std::max(front, back + LeastThickness)}, u, v});
}

void AddFace(Hull& hull, const Corners& corners)
{
    const auto& [a, b, c] = corners;
    const Vec3 ab = b->position - a->position;
    const Vec3 ac = c->position - a->position;
    const Vec3 across = glm::cross(ab, ac);
    const float area = glm::length(across);
    // Written this way round, the test drops triangles with a NaN corner as well as those without
    // area.
    if (!(area > 0))
        return;

    const Vec3 normal = across / area;
    const auto coordinate = [&](int axis) {
        // The gradient tells how fast the coordinate changes per unit along the face. With ab =
        // (2, 0, 0), ac = (0, 4, 0) and a coordinate that differs only at b, by 1, it is (4, 0, 0)
        // / 8, so two units along x add exactly 1.
        const Vec3 gradient = (glm::cross(ac, normal) * (b->uv[axis] - a->uv[axis]) +
                               glm::cross(normal, ab) * (c->uv[axis] - a->uv[axis])) /
                              area;
        return Vec4(gradient, a->uv[axis] - glm::dot(gradient, a->position));
    };
    AddFace(hull, normal, coordinate(0), coordinate(1));
}

/// Gives a hull of one face its back and its rim.
void CloseSheet(Hull& hull)
{
    // This must be a copy, because AddFace appends to the vector that holds the face.
    const Hull::Face front = hull.faces.front();
    AddFace(hull, -front.normal, front.u, front.v);
    // Each pair is taken in both orders, giving two opposite normals. Pairs that cross the inside
    // do no harm, as their planes are pushed out too. A triangle ends with eight faces: front,
    // back and six around the rim.
    for (const Vec3& from : hull.points) {
        for (const Vec3& to : hull.points) {
            if (from != to)
                AddFace(hull, glm::normalize(glm::cross(to - from, front.normal)));
        }
    }
}

} // namespace

Hull Hull::Sphere(Vec3 center, float radius)
{
    return {{center}, radius, {}};
}

Hull Hull::Capsule(Vec3 center, Vec3 axis, float radius, float height)
{
    // The height includes both caps and the axis must have unit length. Height 2 and radius 0.5
    // put the points 0.5 from the centre; a height below twice the radius leaves a sphere.
    const Vec3 halfShaft = axis * std::max(0.0f, height / 2 - radius);
    return {{center - halfShaft, center + halfShaft}, radius, {}};
}

Hull Hull::Around(const MeshData& mesh)
{
    Hull hull;
    for (const MeshVertex& vertex : mesh.vertices)
        AddPoint(hull, vertex.position);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return &mesh.vertices[mesh.indices[i + k]]; };
        AddFace(hull, Corners{corner(0), corner(1), corner(2)});
    }
    if (hull.faces.size() == 1)
        CloseSheet(hull);
    return hull;
}

Hull Hull::Triangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c)
{
    return Around({{a, b, c}, {0, 1, 2}});
}

} // namespace Engine
