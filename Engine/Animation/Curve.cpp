/*
 * Reads keys and interpolates between them. Read enforces rising times, on which the binary search
 * in At relies. Smooth shapes are cubic Hermite curves, whose slopes at the keys come from
 * Tangent.
 */
#include "Engine/Animation/Curve.h"

#include "Engine/Assets/DataNode.h"
#include "Engine/Assets/FieldKind.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr float ShortestKeyGap = 1e-4f;

} // namespace

void Curve::Read(const DataNode& node, int width)
{
    _keys.clear();
    for (const DataNode& item : node.Items()) {
        const std::vector<DataNode> numbers = item.Items();
        if (std::ssize(numbers) != width + 1)
            item.Fail(fmt::format("expected a key of {} numbers, found {}", width + 1, numbers.size()));
        Key key{numbers[0].AsFloat(), {}};
        // The first key may be at 0 or later. After a key at 1, the next must be at about 1.0001
        // or later.
        if (key.time < (IsEmpty() ? 0 : EndTime() + ShortestKeyGap))
            item.Fail("the times of keys must rise from 0");
        for (int axis = 0; axis < width; ++axis)
            key.value[axis] = numbers[axis + 1].AsFloat();
        _keys.push_back(key);
    }
}

Vec3 Curve::At(float time, Shape shape) const
{
    // Finds the first key later than `time`. With keys at 0, 1 and 2, time 1 gives index 2, so the
    // segment starts exactly at the key at 1.
    const std::size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
    if (next == 0)
        return _keys.front().value;
    const Key& from = _keys[next - 1];
    if (next == _keys.size() || shape == Shape::Steps)
        return from.value;

    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (shape == Shape::Lines)
        return Lerp(from.value, to.value, t);

    const bool loops = shape == Shape::SmoothLoop;
    // The smoothstep blend is flat at both keys. This term adds their tangents, and its factor t *
    // (1 - t) is 0 at either key, so the keys' values stay exact.
    const Vec3 bend = Tangent(next - 1, loops) * (1 - t) - Tangent(next, loops) * t;
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
}

Vec3 Curve::SlopeAfter(std::size_t key) const
{
    return (_keys[key + 1].value - _keys[key].value) / (_keys[key + 1].time - _keys[key].time);
}

Vec3 Curve::Tangent(std::size_t key, bool loops) const
{
    const std::size_t last = _keys.size() - 1;
    if (!loops && (key == 0 || key == last))
        return {};
    // In a loop the first and last key both take the last segment's slope as `before` and the
    // first segment's as `after`. Their tangents are therefore equal, and the seam has no kink.
    const Vec3 before = SlopeAfter(key == 0 ? last - 1 : key - 1);
    const Vec3 after = SlopeAfter(key == last ? 0 : key);

    // The harmonic mean of the two slopes, and flat at a peak, is what keeps the curve from overshooting.
    Vec3 tangent{};
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. Slopes 1 and -1 have a negative product, so the tangent
    // stays 0. The test also avoids dividing by 0.
    for (int axis = 0; axis < 3; ++axis) {
        if (const float product = before[axis] * after[axis]; product > 0)
            tangent[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return tangent;
}

FieldKind KindOf(std::type_identity<VectorCurve>)
{
    return {"list of keys `[time, x, y, z]`"};
}

FieldKind KindOf(std::type_identity<NumberCurve>)
{
    return {"list of keys `[time, number]`"};
}

void ReadField(const DataNode& node, VectorCurve& curve)
{
    curve.Read(node, 3);
}

void ReadField(const DataNode& node, NumberCurve& curve)
{
    curve.Read(node, 1);
}

} // namespace Engine
