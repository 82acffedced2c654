#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

class SolidGrid;

/// For each cell, from 0 to 1: how much of the sky it sees, directly or round the corners of windows and doors.
std::vector<float> SkyShares(const SolidGrid& grid);

/// For each cell, from 0 to 1: how much of the sun reaches it.
std::vector<float> SunShares(const SolidGrid& grid, Vec3 towardsSun);

} // namespace Engine
