/*
 * Holds one hull of a collider together with its place in the world. Place refreshes the world
 * points, radius, box and inverse matrix together, and the other methods rely on them matching.
 * Thin rays against flat faces are solved in object space, where the planes and texture mapping
 * are kept; thick or round cases go through Sweep in world space. The world points keep the order
 * of the hull's points, so one index serves both.
 */
#include "Engine/Physics/Solid.h"

#include "Engine/Scene/DebugDrawing.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// `_points` is copied from `_hull` because the parameter has been moved from by then, so `_hull`
// has to be declared before it.
Solid::Solid(Collider& owner, Hull hull) : _owner(&owner), _hull(std::move(hull)), _points(_hull.points) {}

void Solid::Place(const Mat4& toWorld, const Mat4& toLocal)
{
    for (std::size_t i = 0; i < _points.size(); ++i)
        _points[i] = toWorld * Vec4(_hull.points[i], 1);
    const auto stretch = [&](int axis) { return glm::length(Vec3(toWorld[axis])); };
    // A round hull stays round under uneven scale and takes the largest stretch: scale (1, 2, 1)
    // turns radius 0.5 into 1.
    _radius = _hull.radius * std::max({stretch(0), stretch(1), stretch(2)});
    _bounds = Shape().Extent();
    _toLocal = toLocal;
}

Polyhedron Solid::Outline() const
{
    Polyhedron outline{_bounds, {}};
    const auto addPlane = [&](Vec3 normal) {
        float reach = -Infinity;
        for (const Vec3& point : _points)
            reach = std::max(reach, glm::dot(normal, point));
        outline.planes.push_back({normal, reach + _radius});
    };

    for (const Plane& face : _hull.faces)
        addPlane(WorldNormal(face));
    if (_hull.IsRound()) {
        // Counts through the 26 directions to the sides, edges and corners of a cube, skipping the
        // zero in the middle; 5 gives (1, 0, -1). The planes enclose the round form without
        // following it exactly.
        for (int i = 0; i < 27; ++i) {
            if (const Vec3 direction(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1); direction != Vec3(0))
                addPlane(glm::normalize(direction));
        }
    }
    return outline;
}

std::optional<RayHit> Solid::Cast(const Ray& ray, float radius, float maxDistance) const
{
    if (radius == 0 && !_hull.IsRound())
        return CastAtFaces(ray, maxDistance);

    // A ray may be endless, but the sweep needs a length.
    const float farSide = glm::distance(ray.origin, _bounds.Center()) + glm::length(_bounds.Size());
    const float length = std::min(maxDistance, farSide);
    const Convex probe{{&ray.origin, 1}, radius};
    const auto impact = Sweep(probe, ray.direction * length, Shape(), 0);
    // A probe that overlaps the solid before it moves is ignored.
    if (!impact || (impact->fraction == 0 && impact->contact.distance < 0))
        return std::nullopt;
    return RayHit{_owner, impact->contact.point, impact->contact.normal, impact->fraction * length};
}

void Solid::Draw(Color color) const
{
    if (_hull.IsRound()) {
        for (const Vec3& center : _points)
            DebugDrawing::Sphere(center, _radius, color);
        return;
    }
    // Two corners are joined by an edge where they have two faces in common.
    constexpr float OnFace = 1e-3f;
    for (std::size_t a = 0; a < _points.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            const auto holdsBoth = [&](const Plane& face) {
                const float nearer =
                    std::min(glm::dot(face.normal, _hull.points[a]), glm::dot(face.normal, _hull.points[b]));
                // The tolerance must exceed the thickness given to flat hulls, whose corners lie
                // slightly behind their faces.
                return nearer > face.offset - OnFace;
            };
            if (std::ranges::count_if(_hull.faces, holdsBoth) >= 2)
                DebugDrawing::Line(_points[a], _points[b], color);
        }
    }
}

std::optional<RayHit> Solid::CastAtFaces(const Ray& ray, float maxDistance) const
{
    const Vec3 origin = _toLocal * Vec4(ray.origin, 1);
    // Not normalized again, so that distances stay those of the world. At scale 2, a ray from x =
    // 5 towards a local face at 0.5 starts at 2.5 with direction -0.5, and enters at 2 / 0.5 = 4,
    // which is x = 1.
    const Vec3 direction = _toLocal * Vec4(ray.direction, 0);
    const Hull::Face* entry = nullptr;
    float enter = 0;
    float leave = maxDistance;
    for (const Hull::Face& face : _hull.faces) {
        const float height = glm::dot(face.normal, origin) - face.offset;
        const float closing = -glm::dot(face.normal, direction);
        // The ray is inside once it has passed the last plane it meets from the front, and until
        // it passes the first one from behind. A ray that starts inside finds no entry and misses.
        if (closing > 0) {
            if (height / closing >= enter) {
                enter = height / closing;
                entry = &face;
            }
        } else if (height > 0) {
            // In front of this plane and not coming closer, the ray can never get inside.
            return std::nullopt;
        } else if (closing < 0) {
            leave = std::min(leave, height / closing);
        }
    }
    if (!entry || enter > leave)
        return std::nullopt;

    const Vec4 onFace(origin + direction * enter, 1);
    return RayHit{
        _owner, ray.At(enter), WorldNormal(*entry), enter, {glm::dot(entry->u, onFace), glm::dot(entry->v, onFace)}};
}

Vec3 Solid::WorldNormal(const Plane& face) const
{
    // Multiplying from the left applies the transposed inverse, which keeps normals upright on
    // their faces under uneven scale.
    return glm::normalize(Vec3(Vec4(face.normal, 0) * _toLocal));
}

} // namespace Engine
