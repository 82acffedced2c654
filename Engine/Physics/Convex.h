#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <span>

namespace Engine {

/// Everything within `radius` of the hull of some points: one point makes a sphere, two a capsule, eight a box.
struct Convex {
    std::span<const Vec3> points;
    float radius = 0;
    Vec3 offset{0};

    Convex MovedBy(const Vec3& motion) const { return {points, radius, offset + motion}; }
    Bounds Extent() const;
};

/// Where a shape comes closest to an obstacle.
struct Contact {
    float distance = 0; ///< Negative when they overlap.
    Vec3 point{0};      ///< On the obstacle.
    Vec3 normal{0};     ///< Leads away from the obstacle.
};

/// Where a moving shape is stopped by an obstacle.
struct Impact {
    float fraction = 0; ///< Of the motion.
    Contact contact;
};

Contact Nearest(const Convex& shape, const Convex& obstacle);
bool Overlap(const Convex& a, const Convex& b);

/// Moves `shape` until it is within `gap` of the obstacle. Moving along it or away from it is always free.
std::optional<Impact> Sweep(const Convex& shape, const Vec3& motion, const Convex& obstacle, float gap);

} // namespace Engine
