#include "Engine/Rendering/Lighting/Daylight.h"

#include "Engine/Rendering/Lighting/SolidGrid.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// What is left of scattered daylight after a metre.
constexpr float SpillPerMetre = 0.72f;
constexpr float SpillShare = 0.6f;
constexpr float LowestSun = 0.15f;

/// Carries parallel light down through the layers and adds it to `shares`. `slant` is cells sideways for each layer,
/// towards the source. It moves a whole cell at a time, which neither blurs it nor lets it skip a thin wall.
void AddParallelLight(const SolidGrid& grid, Vec2 slant, float weight, std::vector<float>& shares)
{
    const glm::ivec3 size = grid.Size();
    const int layerCells = grid.Strides().y;
    const int steps = static_cast<int>(std::ceil(std::max({std::abs(slant.x), std::abs(slant.y), 1.0f})));
    std::vector<float> light(layerCells, 1.0f);
    std::vector<float> next = light;
    Vec2 owed(0);
    for (int y = size.y - 1; y >= 0; --y) {
        const float* clearness = grid.Clearness() + y * layerCells;
        for (int step = 0; step < steps; ++step) {
            owed += slant / static_cast<float>(steps);
            const glm::ivec2 shift = glm::clamp(glm::round(owed), -1.0f, 1.0f);
            owed -= shift;
            const int source = shift.y * size.x + shift.x;
            for (int z = 1; z < size.z - 1; ++z) {
                for (int i = z * size.x + 1, end = i + size.x - 2; i < end; ++i)
                    next[i] = light[i + source] * clearness[i];
            }
            std::swap(light, next);
        }
        float* layer = shares.data() + y * layerCells;
        for (int i = 0; i < layerCells; ++i)
            layer[i] += light[i] * weight;
    }
}

/// Lets light creep along one axis, both ways. The open rim of the grid keeps it from wrapping round to another row.
void Spill(const SolidGrid& grid, int stride, std::vector<float>& light)
{
    const float kept = std::pow(SpillPerMetre, grid.CellSide());
    const float* clearness = grid.Clearness();
    float* cells = light.data();
    const int count = static_cast<int>(light.size());
    for (int i = stride; i < count; ++i)
        cells[i] = std::max(cells[i], cells[i - stride] * kept * clearness[i]);
    for (int i = count - stride - 1; i >= 0; --i)
        cells[i] = std::max(cells[i], cells[i + stride] * kept * clearness[i]);
}

/// Rounds off the steps of the cells, without reaching through solid ones.
void Soften(const SolidGrid& grid, std::vector<float>& shares)
{
    const float* clearness = grid.Clearness();
    const int count = static_cast<int>(shares.size());
    std::vector<float> softened = shares;
    for (const int stride : {grid.Strides().x, grid.Strides().z}) {
        const float* from = shares.data();
        float* to = softened.data();
        for (int i = stride; i < count - stride; ++i) {
            const float pull = (from[i - stride] - from[i]) * clearness[i - stride] +
                               (from[i + stride] - from[i]) * clearness[i + stride];
            to[i] = from[i] + pull * clearness[i] / 4;
        }
        std::swap(shares, softened);
    }
}

} // namespace

std::vector<float> SkyShares(const SolidGrid& grid)
{
    constexpr Vec2 Slants[] = {{0, 0},        {0.6f, 0.25f}, {-0.25f, 0.6f}, {-0.6f, -0.25f}, {0.25f, -0.6f},
                               {1.0f, -0.9f}, {0.9f, 1.0f},  {-1.0f, 0.9f},  {-0.9f, -1.0f}};
    std::vector<float> shares(grid.CellCount());
    for (const Vec2 slant : Slants)
        AddParallelLight(grid, slant, 1.0f / std::size(Slants), shares);

    std::vector<float> spilled = shares;
    const glm::ivec3 strides = grid.Strides();
    for (const int stride : {strides.x, strides.z, strides.y, strides.x, strides.z})
        Spill(grid, stride, spilled);
    for (std::size_t i = 0; i < shares.size(); ++i)
        shares[i] += (spilled[i] - shares[i]) * SpillShare;
    Soften(grid, shares);
    return shares;
}

std::vector<float> SunShares(const SolidGrid& grid, Vec3 towardsSun)
{
    std::vector<float> shares(grid.CellCount());
    AddParallelLight(grid, Vec2(towardsSun.x, towardsSun.z) / std::max(towardsSun.y, LowestSun), 1, shares);
    Soften(grid, shares);
    return shares;
}

} // namespace Engine
