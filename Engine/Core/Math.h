#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <limits>

// Left-handed: +X right, +Y up, +Z forward; a unit is a metre and angles are degrees.
// GLM leaves its values uninitialised, so write `Vec3 position{};` and `Quat rotation = NoRotation;`.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr Quat NoRotation{1, 0, 0, 0};

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

/// Red, green, blue and opacity from 0 to 1, as they appear on screen.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = Axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box. It starts empty.
struct Bounds {
    Vec3 min{Infinity};
    Vec3 max{-Infinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

constexpr float Radians(float degrees)
{
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians)
{
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Every interpolation here clamps `t` to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * Clamp01(t);
}
Color Lerp(Color from, Color to, float t);
/// Normalised linear interpolation along the shorter way.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

float MoveTowards(float value, float target, float maxStep);
/// The same angle in (-180, 180].
float SignedAngle(float degrees);

float LengthSquared(Vec2 vector);
float LengthSquared(Vec3 vector);
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
/// From 0 to 180; 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);

/// (pitch, yaw, roll), applied roll first and yaw last. Positive pitch looks down; positive yaw turns right.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(Vec3 axis, float degrees);
/// The rotation whose forward axis is `forward`.
Quat Facing(Vec3 forward, Vec3 up = Axis::Up);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Engine
