#pragma once

#include "Engine/Core/Math.h"

#include <string>

// Pieces of test scenes. Each ends in a comma, so that they can be strung together in front of a last object.
namespace Tests {

std::string Block(std::string_view name, Engine::Vec3 center, Engine::Vec3 size, Engine::Vec3 rotation = {});
/// 40 x 40, with its top at y = 0.
std::string Ground();
/// Steps 2 wide and 0.3 deep that climb along +Z from `foot`.
std::string Stairs(Engine::Vec3 foot, int steps, float rise);

} // namespace Tests
