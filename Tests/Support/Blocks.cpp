/*
 * Writes box colliders as JSON text for test scenes. Each block ends with a comma, so they can be
 * strung together, but something must follow the last.
 */
#include "Tests/Support/Blocks.h"

#include <fmt/core.h>

namespace Tests {
namespace {

std::string Text(Engine::Vec3 v)
{
    return fmt::format("[{}, {}, {}]", v.x, v.y, v.z);
}

} // namespace

std::string Block(std::string_view name, Engine::Vec3 center, Engine::Vec3 size, Engine::Vec3 rotation)
{
    return fmt::format(
        R"({{"name": "{}", "position": {}, "rotation": {}, "components": {{"BoxCollider": {{"size": {}}}}}}},)", name,
        Text(center), Text(rotation), Text(size));
}

std::string Ground()
{
    // The centre lies half the thickness down, so the top is at height 0.
    return Block("Ground", {0, -0.5f, 0}, {40, 1, 40});
}

std::string Stairs(Engine::Vec3 foot, int steps, float rise)
{
    constexpr float Depth = 0.3f;
    std::string blocks;
    for (int step = 0; step < steps; ++step) {
        // Each step reaches down to the foot: with a rise of 0.2 the third is 0.6 high and centred
        // at 0.3.
        const float height = rise * (step + 1);
        blocks += Block(fmt::format("Step{}", step), foot + Engine::Vec3(0, height / 2, Depth * (step + 0.5f)),
                        {2, height, Depth});
    }
    return blocks;
}

} // namespace Tests
