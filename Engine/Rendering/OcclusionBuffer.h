#pragma once

#include "Engine/Core/Math.h"

#include <span>
#include <vector>

namespace Engine {

/// A coarse depth picture of the walls and floors in view. It tells which objects need not be drawn at all, which
/// indoors is most of the yard and every other room.
class OcclusionBuffer {
public:
    void Begin(const Mat4& worldToClip, Vec3 eye);
    /// `box` takes the cube from -1 to 1 into the world.
    void AddOccluder(const Mat4& box);
    bool MayBeSeen(const Bounds& bounds) const;

private:
    static constexpr int Width = 256;
    static constexpr int Height = 144;

    /// x and y in cells, and the inverse of the depth, which is linear across the picture.
    static Vec3 ToCells(Vec4 clip);
    void AddFace(std::span<const Vec4, 4> corners);
    void Fill(std::span<const Vec3> polygon);

    Mat4 _worldToClip{1};
    Vec3 _eye{};
    std::vector<float> _nearness;
};

} // namespace Engine
