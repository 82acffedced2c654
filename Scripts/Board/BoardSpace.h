#pragma once

#include "Engine/Core/Math.h"
#include "Scripts/Rules/Square.h"

// The board lies in the world's plane y = 0, a unit to a square, with the centre of square (0, 0) at the origin.

constexpr float HalfSquare = 0.5f;

inline Engine::Vec3 CentreOf(Square square)
{
    return {square.x, 0, square.y};
}

inline Square SquareUnder(Engine::Vec3 point)
{
    return {static_cast<int>(point.x + HalfSquare), static_cast<int>(point.z + HalfSquare)};
}
