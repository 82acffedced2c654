#include "Engine/Cameras/CameraNoise.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float HighestFrequency = 100;
constexpr std::uint32_t PositionSeed = 0;
constexpr std::uint32_t RotationSeed = 1000;

/// A slope from -1 to 1 that depends on nothing but its arguments.
float SlopeAt(std::uint32_t cell, std::uint32_t seed)
{
    std::uint32_t bits = cell * 0x9E3779B1u + seed * 0x85EBCA77u;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39u;
    return static_cast<float>(bits >> 16) / 0x8000 - 1;
}

/// Gradient noise from -1 to 1.
float Wander(double cycles, std::uint32_t seed)
{
    const auto cell = static_cast<std::uint32_t>(static_cast<std::uint64_t>(cycles));
    const auto t = static_cast<float>(glm::fract(cycles));
    return 2 * Lerp(SlopeAt(cell, seed) * t, SlopeAt(cell + 1, seed) * (t - 1), t * t * (3 - 2 * t));
}

} // namespace

void CameraNoise::Wave::Describe(Fields& fields)
{
    fields.Required("amplitude", amplitude)
        .Ranged("frequency", frequency, 0, HighestFrequency)
        .Optional("steady", steady);
}

void CameraNoise::Describe(Fields& fields)
{
    fields.Optional("position", position)
        .Optional("rotation", rotation)
        .Optional("amplitudeGain", amplitudeGain)
        .Callable("SetAmplitudeGain", this, &CameraNoise::SetAmplitudeGain);
}

void CameraNoise::Apply(CameraState& state, const VirtualCamera&, std::optional<float> seconds)
{
    // Starting over whenever it falls still lets a head-bob rise from level with the first step.
    _time = amplitudeGain == 0 ? 0 : _time + seconds.value_or(0);

    // Only the heading turns the shake, so a head-bob stays upright however steeply the camera looks.
    const Vec3 right = state.rotation * Axis::Right;
    const Quat heading = AroundAxis(Axis::Up, Degrees(std::atan2(-right.z, right.x)));
    state.positionCorrection += heading * Sum(position, PositionSeed);
    state.rotationCorrection *= FromEuler(Sum(rotation, RotationSeed));
}

Vec3 CameraNoise::Sum(const std::vector<Wave>& waves, std::uint32_t seed) const
{
    Vec3 sum{};
    for (const Wave& wave : waves) {
        const double cycles = _time * wave.frequency;
        const float swing = std::sin(static_cast<float>(glm::fract(cycles)) * 2 * Pi);
        for (int axis = 0; axis < 3; ++axis)
            sum[axis] += wave.amplitude[axis] * (wave.steady ? swing : Wander(cycles, ++seed));
    }
    return sum * amplitudeGain;
}

} // namespace Engine
