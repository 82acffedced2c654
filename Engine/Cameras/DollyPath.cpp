/*
 * Samples the spline once, on creation, into a table of running distances, so that equal steps in
 * position cover roughly equal lengths of track however unevenly the points are spaced.
 */
#include "Engine/Cameras/DollyPath.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int SamplesPerSpan = 24;

/// The Catmull-Rom spline between `from` and `to`.
Vec3 Spline(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t)
{
    const Vec3 bend = (to - before) * (1 - t) - (after - from) * t;
    return Lerp(from, to, t * t * (3 - 2 * t)) + bend * (t * (1 - t) / 2);
}

} // namespace

void DollyPath::Describe(Fields& fields)
{
    fields.Required("points", points).Rule("points", "must be two or more", [this] { return points.size() >= 2; });
}

void DollyPath::OnCreate()
{
    _samples = {{0, points.empty() ? Vec3() : points.front()}};
    for (std::size_t to = 1; to < points.size(); ++to) {
        // The outer spans have no neighbour beyond them, so the end point is used twice.
        const Vec3 before = points[to < 2 ? 0 : to - 2];
        const Vec3 after = points[std::min(to + 1, points.size() - 1)];
        for (float step = 1; step <= SamplesPerSpan; ++step) {
            const Vec3 point = Spline(before, points[to - 1], points[to], after, step / SamplesPerSpan);
            _samples.push_back({_samples.back().distance + glm::distance(_samples.back().point, point), point});
        }
    }
}

Vec3 DollyPath::At(float position) const
{
    const float distance = Clamp01(position) * _samples.back().distance;
    // The sample found is strictly farther than `distance`, so the divisor below is above zero
    // even where points coincide. With distances 0, 2 and 6, position 0.5 gives 3, a quarter of
    // the way from 2 to 6.
    const auto to = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    if (to == _samples.end())
        return Object().ToWorld(_samples.back().point);
    const auto from = to - 1;
    return Object().ToWorld(
        Lerp(from->point, to->point, (distance - from->distance) / (to->distance - from->distance)));
}

} // namespace Engine
