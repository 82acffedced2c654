#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Math.h"

#include <cstdint>

namespace Engine {

/// A small generator that gives the same numbers for the same seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Bits();
    /// From 0 to `count` - 1; 0 when there is nothing to choose from.
    int Next(int count);
    /// Both ends included.
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

/// The running application's generators, all derived from one seed.
class Random : public Ambient<Random> {
public:
    explicit Random(std::uint64_t seed);

    /// From `min` up to but not including `max`.
    static int Range(int min, int max) { return min + Current()._shared.Next(max - min); }
    /// Both ends included.
    static float Range(float min, float max) { return Current()._shared.Range(min, max); }
    /// A random index into a list of `count` elements.
    static std::size_t Index(std::size_t count) { return static_cast<std::size_t>(Range(0, static_cast<int>(count))); }
    static Vec2 InUnitCircle();

    /// A second stream for the game to use as it likes; the draws above do not disturb it.
    static RandomGenerator& GameStream() { return Current()._game; }
    /// A stream for looks and sounds, so that showing an effect never changes what happens in the game.
    static RandomGenerator& EffectsStream() { return Current()._effects; }

private:
    RandomGenerator _shared;
    RandomGenerator _game;
    RandomGenerator _effects;
};

} // namespace Engine
