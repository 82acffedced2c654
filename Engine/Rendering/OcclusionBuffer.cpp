/*
 * Draws the faces of large boxes into a coarse grid and tests bounds against it. `Begin` must come
 * first, as it sizes and clears the grid and sets the camera; then all occluders go in before the
 * questions are asked. `AddOccluder` picks the faces turned to the eye, `AddFace` cuts them at the
 * near plane, and `Fill` keeps the greatest inverse depth per cell. `MayBeSeen` leans towards yes:
 * it compares the nearest depth of the whole bounds with every cell they may touch.
 */
#include "Engine/Rendering/OcclusionBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

/// Anything nearer than this is taken as seen.
constexpr float NearestDepth = 0.05f;
/// Keeps a rug from being hidden by its floor.
constexpr float DepthMargin = 0.05f;
/// A face smaller than this many cells has no reliable slope.
constexpr float SmallestArea = 0.5f;

// Gives the first cell whose middle is at or after the coordinate, from 0 to `limit`: 2.5 gives 2,
// and 2.6 gives 3. Used for both ends, it makes a half-open range. The argument order in `max`
// turns NaN into 0.
int CellAfter(float coordinate, int limit)
{
    return static_cast<int>(std::ceil(std::min(std::max(0.0f, coordinate - 0.5f), static_cast<float>(limit))));
}

} // namespace

void OcclusionBuffer::Begin(const Mat4& worldToClip, Vec3 eye)
{
    _worldToClip = worldToClip;
    _eye = eye;
    // Zero stands for endlessly far, so an empty cell hides nothing.
    _nearness.assign(Width * Height, 0);
}

Vec3 OcclusionBuffer::ToCells(Vec4 clip)
{
    // Needs a positive w, which callers ensure by clipping or by a depth test.
    const float nearness = 1 / clip.w;
    return {(clip.x * nearness + 1) * (Width / 2.0f), (clip.y * nearness + 1) * (Height / 2.0f), nearness};
}

void OcclusionBuffer::AddOccluder(const Mat4& box)
{
    const Mat4 toClip = _worldToClip * box;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 outwards(box[axis]);
        const float eyeAlong = glm::dot(_eye - Vec3(box[3]), outwards);
        // Both sides are scaled by the axis length. With a half extent of 2, an eye 3 from the
        // centre gives 6 against 4 and sees a face; at 1 it gives 2, lies between the two faces
        // and sees neither from outside.
        if (std::abs(eyeAlong) <= glm::dot(outwards, outwards))
            continue;
        const Vec4 centre = toClip[3] + (eyeAlong > 0 ? toClip[axis] : -toClip[axis]);
        const Vec4 u = toClip[(axis + 1) % 3];
        const Vec4 v = toClip[(axis + 2) % 3];
        // The corners must go round the face, since `AddFace` joins neighbours and the last to the
        // first.
        AddFace(std::array{centre - u - v, centre + u - v, centre + u + v, centre - u + v});
    }
}

void OcclusionBuffer::AddFace(std::span<const Vec4, 4> corners)
{
    const auto beyondNearPlane = [](Vec4 clip) { return clip.z + clip.w; };
    // Each of the four edges adds at most two points.
    std::array<Vec3, 8> polygon;
    std::size_t count = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec4 from = corners[i];
        const Vec4 to = corners[(i + 1) % corners.size()];
        const float fromDepth = beyondNearPlane(from);
        const float toDepth = beyondNearPlane(to);
        if (fromDepth > 0)
            polygon[count++] = ToCells(from);
        // Cut before dividing by w, which may be zero or negative behind the eye. Depths of 3 and
        // -1 meet the plane at 0.75 of the way.
        if ((fromDepth > 0) != (toDepth > 0))
            polygon[count++] = ToCells(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    if (count >= 3)
        Fill({polygon.data(), count});
}

void OcclusionBuffer::Fill(std::span<const Vec3> polygon)
{
    // Corners cut by the near plane lie far outside the picture, where floats are too coarse for the slope.
    const glm::dvec3 anchor(polygon[0]);
    glm::dvec3 normal(0);
    for (std::size_t i = 2; i < polygon.size(); ++i)
        normal += glm::cross(glm::dvec3(polygon[i - 1]) - anchor, glm::dvec3(polygon[i]) - anchor);
    // The sign depends on the winding, and both are accepted. Written as a negation, the test also
    // rejects NaN.
    if (!(std::abs(normal.z) > SmallestArea))
        return;
    const glm::dvec2 slope = -glm::dvec2(normal) / normal.z;
    // The plane's value at the middle of cell (0, 0), from which rows and columns are stepped.
    const double atFirstCell = anchor.z + glm::dot(slope, 0.5 - glm::dvec2(anchor));

    const auto [lowest, highest] = std::ranges::minmax(polygon, {}, [](Vec3 point) { return point.y; });
    const int endRow = CellAfter(highest.y, Height);
    for (int row = CellAfter(lowest.y, Height); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        float left = Infinity;
        float right = -Infinity;
        Vec3 from = polygon.back();
        for (const Vec3 to : polygon) {
            // Counting a corner on the line as one side only keeps crossings paired, and a level
            // edge never reaches the division.
            if ((from.y <= y) != (to.y <= y)) {
                const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
            from = to;
        }
        float* cells = _nearness.data() + row * Width;
        const auto atRowStart = static_cast<float>(atFirstCell + slope.y * row);
        const auto step = static_cast<float>(slope.x);
        const int end = CellAfter(right, Width);
        for (int x = CellAfter(left, Width); x < end; ++x)
            cells[x] = std::max(cells[x], atRowStart + step * static_cast<float>(x));
    }
}

bool OcclusionBuffer::MayBeSeen(const Bounds& bounds) const
{
    const Vec4 centre = _worldToClip * Vec4(bounds.Center(), 1);
    const Vec3 half = bounds.Size() / 2.0f;
    const Vec4 x = _worldToClip[0] * half.x, y = _worldToClip[1] * half.y, z = _worldToClip[2] * half.z;
    // The smallest w of any corner, less the margin: a centre at 10 with half extents adding up to
    // 1 gives 8.95.
    const float depth = centre.w - std::abs(x.w) - std::abs(y.w) - std::abs(z.w) - DepthMargin;
    // Past this test all corners have a positive w, so they can be projected.
    if (!(depth > NearestDepth))
        return true;

    Vec2 low(Infinity), high(-Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits choose the signs: corner 5 is +x, -y, +z.
        const Vec2 cell(ToCells(centre + (corner & 1 ? x : -x) + (corner & 2 ? y : -y) + (corner & 4 ? z : -z)));
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    // A cell counts as covered when its middle is, so look one cell further all round.
    const int firstColumn = CellAfter(low.x - 1, Width), endColumn = CellAfter(high.x + 1, Width);
    const int endRow = CellAfter(high.y + 1, Height);
    const float nearness = 1 / depth;
    for (int row = CellAfter(low.y - 1, Height); row < endRow; ++row) {
        const float* cells = _nearness.data() + row * Width;
        // One uncovered cell is enough. Bounds wholly outside the picture give an empty range and
        // so count as unseen.
        if (std::any_of(cells + firstColumn, cells + endColumn, [=](float cover) { return cover < nearness; }))
            return true;
    }
    return false;
}

} // namespace Engine
