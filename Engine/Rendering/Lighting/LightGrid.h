#pragma once

#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/Lighting/SolidGrid.h"

#include <span>

namespace Engine {

struct Look;

struct Lamp {
    Vec3 position;
    Vec3 color;
    float range;

    Bounds Reach() const { return {position - range, position + range}; }
    bool operator==(const Lamp&) const = default;
};

/// The light in every cell of an area. A surface looks its light up here, so that any number of lamps costs nothing
/// to draw and none shines through a wall. Only what has changed is worked out again.
class LightGrid {
public:
    /// The light that a full texel stands for.
    static constexpr float Brightest = 1.5f;

    explicit LightGrid(SolidGrid solids);

    void Update(const Look& look, std::span<const Lamp> lamps);

    const SolidGrid& Solids() const { return _solids; }
    /// The light of the sky and the lamps in red, green and blue, and the share of the sun in alpha.
    std::span<const Pixel> Texels() const { return _texels; }
    Color At(Vec3 position) const;
    /// The texels that have changed since the last call.
    CellRange TakeChanges();

private:
    /// Whole numbers, so that taking a lamp away leaves exactly what was there before it.
    using LampLight = glm::u16vec3;

    CellRange Shine(const Lamp& lamp, int sign);
    glm::ivec3 OpenCellNear(Vec3 position) const;
    void Mix(const CellRange& cells);
    void FillSolids(const CellRange& cells);

    SolidGrid _solids;
    std::vector<float> _skyShares;
    std::vector<float> _sunShares;
    std::vector<LampLight> _lampLight;
    std::vector<Pixel> _texels;
    std::vector<float> _lampShares;
    std::vector<Lamp> _lamps;
    Vec3 _towardsSun{0};
    Vec3 _ambient{-1};
    Vec3 _indoorAmbient{-1};
    CellRange _changes;
};

} // namespace Engine
