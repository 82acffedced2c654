#pragma once

#include "Engine/Physics/Convex.h"
#include "Engine/Physics/Hull.h"

struct btDbvtNode;

namespace Engine {

class Collider;

/// What a cast has hit.
struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
    /// Where a picture fitted to the face shows this point. Only rays report it, and only on flat faces.
    Vec2 uv{};
};

/// The space behind all of some planes.
struct Polyhedron {
    Bounds bounds;
    std::vector<Plane> planes;
};

/// One hull of a collider, placed in the world.
class Solid {
public:
    Solid(Collider& owner, Hull hull);

    void Place(const Mat4& toWorld, const Mat4& toLocal);

    Collider& Owner() const { return *_owner; }
    Convex Shape() const { return {_points, _radius}; }
    const Bounds& Extent() const { return _bounds; }
    /// Exact for flat faces, and a close fit around a round solid.
    Polyhedron Outline() const;

    /// Casts a sphere, or with a radius of 0 a ray. One that starts inside hits nothing.
    std::optional<RayHit> Cast(const Ray& ray, float radius, float maxDistance) const;

    void Draw(Color color) const;

private:
    friend class SolidTree;

    std::optional<RayHit> CastAtFaces(const Ray& ray, float maxDistance) const;
    Vec3 WorldNormal(const Plane& face) const;

    Collider* _owner;
    Hull _hull;
    std::vector<Vec3> _points;
    float _radius = 0;
    Bounds _bounds;
    Mat4 _toLocal{1};
    btDbvtNode* _leaf = nullptr;
};

} // namespace Engine
