#pragma once

// For this module's sources only.

#include "Engine/Core/Math.h"

#include <LinearMath/btVector3.h>

namespace Engine {

inline btVector3 ToBullet(const Vec3& v)
{
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

} // namespace Engine
