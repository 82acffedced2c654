/*
 * Draws repeatable numbers by advancing a 64-bit state and mixing its bits. `Random` seeds its two
 * further streams from the shared one.
 */
#include "Engine/Core/Random.h"

namespace Engine {

std::uint64_t RandomGenerator::Bits()
{
    // SplitMix64.
    std::uint64_t bits = (_state += 0x9E3779B97F4A7C15);
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Next(int count)
{
    return count > 0 ? static_cast<int>(Bits() % static_cast<std::uint64_t>(count)) : 0;
}

float RandomGenerator::Range(float min, float max)
{
    // A float holds 24 bits exactly, and dividing by the largest such number lets `max` itself
    // come up.
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(Bits() & Steps) / Steps);
}

Random::Random(std::uint64_t seed) : _shared(seed), _game(_shared.Bits()), _effects(_shared.Bits()) {}

Vec2 Random::InUnitCircle()
{
    // Points in the corners of the square are drawn again, which keeps the circle evenly covered.
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (LengthSquared(point) <= 1)
            return point;
    }
}

} // namespace Engine
