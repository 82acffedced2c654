/*
 * Implements the boxes, interpolations, vector helpers and rotations on top of GLM, without shared
 * state. `FromEuler` and `ToEuler` are inverses that rely on the same order of axes, so a change
 * to one needs a matching change to the other.
 */
#include "Engine/Core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float ShortestLength = 0.00001f;

// A tiny negative angle plus 360 rounds to exactly 360 in a float, which has to become 0 to stay
// below 360.
float PositiveDegrees(float radians)
{
    const float degrees = Degrees(radians) + (radians < 0 ? 360.0f : 0.0f);
    return degrees < 360 ? degrees : 0;
}

} // namespace

void Bounds::Include(Vec3 point)
{
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other)
{
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // The corners of an empty box are infinities of opposite sign, and their centre would be NaN.
    if (IsEmpty())
        return *this;
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Absolute matrix columns give the farthest reach along each axis whatever the signs. Half
    // sizes (1, 2, 3) turned 90 degrees about the up axis become (3, 2, 1).
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Color Lerp(Color from, Color to, float t)
{
    const Vec4 mixed = Lerp(from.Rgba(), to.Rgba(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat Lerp(Quat from, Quat to, float t)
{
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation. A negative dot product means `to` lies
    // the long way round, so its negative is blended in instead.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float value, float target, float maxStep)
{
    // Steps of 3 towards 10 go from 0 to 3, but from 9 straight to 10, so the target is never
    // overshot.
    return std::abs(target - value) <= maxStep ? target : value + std::copysign(maxStep, target - value);
}

float SignedAngle(float degrees)
{
    // 270 gives -90. 540 gives -180, which the next line turns into 180.
    const float angle = std::remainder(degrees, 360.0f);
    return angle == -180 ? 180 : angle;
}

float LengthSquared(Vec2 vector)
{
    return glm::dot(vector, vector);
}

float LengthSquared(Vec3 vector)
{
    return glm::dot(vector, vector);
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : Vec3(0);
}

Vec2 ClampLength(Vec2 vector, float maxLength)
{
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

float AngleBetween(Vec3 a, Vec3 b)
{
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine just past 1, where `acos` returns NaN.
    return lengths > 0 ? Degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f))) : 0;
}

Quat FromEuler(Vec3 degrees)
{
    return AroundAxis(Axis::Up, degrees.y) * AroundAxis(Axis::Right, degrees.x) * AroundAxis(Axis::Forward, degrees.z);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // `level` is never negative, so pitch stays within 90 degrees of the horizon: looking up by 30
    // is -30, returned as 330.
    const float pitch = std::atan2(-axes[2].y, level);

    // Looking straight up or down, yaw and roll turn about the same axis; call all of it yaw.
    if (level < 0.0005f)
        return {PositiveDegrees(pitch), PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {PositiveDegrees(pitch), PositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AroundAxis(Vec3 axis, float degrees)
{
    return glm::angleAxis(Radians(degrees), axis);
}

Quat Facing(Vec3 forward, Vec3 up)
{
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return NoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is parallel to `forward` or zero, so any direction square to `forward` has to serve as
    // right.
    if (right == Vec3(0))
        right = Normalized(glm::cross(forward, std::abs(forward.z) < 0.9f ? Axis::Forward : Axis::Up));
    // The up axis is rebuilt from the other two, because the given `up` need not be square to
    // `forward`.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Engine
