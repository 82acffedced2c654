#pragma once

#include "Engine/Core/Math.h"

#include <span>
#include <vector>

namespace Engine {

struct MeshVertex;
struct MeshData;

/// The points for which dot(normal, point) <= offset lie behind it.
struct Plane {
    Vec3 normal{};
    float offset = 0;
};

/// A convex piece of a collider in its object's space: either round, or bounded by flat faces.
struct Hull {
    struct Face : Plane {
        /// Each gives a texture coordinate when multiplied by a point of the face.
        Vec4 u{};
        Vec4 v{};
    };

    std::vector<Vec3> points;
    float radius = 0;
    std::vector<Face> faces;

    static Hull Sphere(Vec3 center, float radius);
    static Hull Capsule(Vec3 center, Vec3 axis, float radius, float height);
    /// Wraps the mesh, bridging its hollows.
    static Hull Around(const MeshData& mesh);
    static Hull Triangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);

    bool IsRound() const { return faces.empty(); }
};

} // namespace Engine
