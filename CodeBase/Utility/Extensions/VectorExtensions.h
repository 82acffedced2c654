#pragma once

#include "Engine/Core/Random.h"

namespace CodeBase::Utility::VectorExtensions {

/// Between x and y, both included.
inline float RandomInRange(Engine::Vec2 range)
{
    return Engine::Random::Range(range.x, range.y);
}

inline Engine::Quat Euler(Engine::Vec3 degrees)
{
    return Engine::FromEuler(degrees);
}

} // namespace CodeBase::Utility::VectorExtensions
