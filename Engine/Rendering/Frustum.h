/*
 * Tests boxes against a camera's view, and may keep one that lies just outside a corner.
 */
#pragma once

#include "Engine/Core/Math.h"

#include <algorithm>
#include <array>

namespace Engine {

/// The six planes around what a camera can see.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip)
    {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            // Inside, -w <= x <= w, so both w + x and w - x are at least 0; likewise for y and z.
            _planes[2 * axis] = rows[3] + rows[axis];
            _planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    bool Touches(const Bounds& bounds) const
    {
        const Vec3 centre = bounds.Center();
        const Vec3 half = bounds.Size() / 2.0f;
        return std::ranges::all_of(_planes, [&](const Vec4& plane) {
            // Adds the box's reach towards the plane, so it fails only when wholly behind. Planes
            // needn't be normalised, as just the sign counts.
            return glm::dot(Vec3(plane), centre) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
        });
    }

private:
    std::array<Vec4, 6> _planes;
};

} // namespace Engine
