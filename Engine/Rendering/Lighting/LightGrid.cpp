/*
 * Each cell gets one texel, with sky and lamp light in its colour and the sun's share in alpha.
 * The constructor works out the sky shares once. Update finds the stale cells: Shine adds or takes
 * away single lamps, Mix blends the light of those cells, and FillSolids then lends solid cells
 * the light beside them. FillSolids reads what Mix has written, so it must come second. Changed
 * ranges gather until TakeChanges.
 */
#include "Engine/Rendering/Lighting/LightGrid.h"

#include "Engine/Rendering/Lighting/Daylight.h"
#include "Engine/Rendering/Look.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Lamp light is stored in 16-bit whole numbers, 512 to a unit, so a channel holds just under 128
// units.
constexpr float LampUnit = 512;
/// Corners are darker because their surfaces blend with the solid cells beside them.
constexpr float CornerLight = 0.74f;
/// Light adds less and less as it nears this, so that a cluster of lamps does not bleach a room.
constexpr float LampCeiling = 1.5f;
/// The lamp light that goes half the way to the ceiling.
constexpr float HalfwayLamp = 0.6f;
/// How far from a lamp that hangs on a wall, in cells, to look for open air.
constexpr float LampSearchCells = 2;

} // namespace

// The sky shares and the cell counts are read from _solids, which must therefore stay declared
// before the other fields.
LightGrid::LightGrid(SolidGrid solids)
    : _solids(std::move(solids)),
      _skyShares(SkyShares(_solids)),
      _lampLight(_solids.CellCount(), LampLight(0)),
      _texels(_solids.CellCount())
{
}

void LightGrid::Update(const Look& look, std::span<const Lamp> lamps)
{
    CellRange stale;
    if (!std::ranges::equal(lamps, _lamps)) {
        for (const Lamp& lamp : lamps) {
            // Lamps are matched one for one, so duplicates count: from A, B, B to A, B one B is
            // left over and taken away below. A lamp that moved is both new and gone, while a mere
            // change of order shines nothing.
            if (const auto known = std::ranges::find(_lamps, lamp); known != _lamps.end())
                _lamps.erase(known);
            else
                stale.Include(Shine(lamp, 1));
        }
        for (const Lamp& gone : _lamps)
            stale.Include(Shine(gone, -1));
        _lamps.assign(lamps.begin(), lamps.end());
    }

    const Vec3 towardsSun = look.TowardsSun();
    // The stored direction starts at zero, so the first call with a real direction fills
    // _sunShares before Mix reads it.
    if (towardsSun != _towardsSun)
        _sunShares = SunShares(_solids, towardsSun);
    if (towardsSun != _towardsSun || look.ambient != _ambient || look.indoorAmbient != _indoorAmbient)
        stale = {glm::ivec3(0), _solids.Size()};
    _towardsSun = towardsSun;
    _ambient = look.ambient;
    _indoorAmbient = look.indoorAmbient;

    if (stale.IsEmpty())
        return;
    // Solid cells just outside the range borrow from texels inside it, so it grows by one cell
    // each way, within the grid.
    stale = {glm::max(stale.first - 1, 0), glm::min(stale.end + 1, _solids.Size())};
    Mix(stale);
    FillSolids(stale);
    _changes.Include(stale);
}

Color LightGrid::At(Vec3 position) const
{
    // CellsIn may give the far rim for a position past the edge. With 10 cells along an axis, 9 is
    // brought back to 8, the last inner cell.
    return _texels[_solids.IndexOf(glm::min(_solids.CellsIn({position, position}).first, _solids.Size() - 2))]
        .ToColor();
}

CellRange LightGrid::TakeChanges()
{
    return std::exchange(_changes, {});
}

// Gives -1 on each axis when no open cell is in reach, and Shine then skips the lamp.
glm::ivec3 LightGrid::OpenCellNear(Vec3 position) const
{
    const float search = LampSearchCells * _solids.CellSide();
    glm::ivec3 nearest(-1);
    float least = Infinity;
    _solids.CellsIn({position - search, position + search}).ForEach([&](glm::ivec3 cell) {
        const float distance = LengthSquared(_solids.CentreOf(cell) - position);
        if (distance < least && !_solids.IsSolid(_solids.IndexOf(cell))) {
            least = distance;
            nearest = cell;
        }
    });
    return nearest;
}

// Adding and removing run the same sums over the same solids, so with sign -1 the very amounts
// once added are subtracted.
CellRange LightGrid::Shine(const Lamp& lamp, int sign)
{
    const glm::ivec3 source = OpenCellNear(lamp.position);
    if (source.x < 0)
        return {};
    CellRange cells = _solids.CellsIn(lamp.Reach());
    // The walk starts at the source, which can lie outside the reach of a lamp with a short range.
    cells.Include({source, source + 1});
    _lampShares.resize(_solids.CellCount());
    const glm::ivec3 strides = _solids.Strides();

    // A cell sees the lamp as well as its three neighbours towards the lamp do, so cells are visited outwards.
    const auto outwards = [&](int axis, auto visit) {
        for (int at = source[axis]; at < cells.end[axis]; ++at)
            visit(at);
        for (int at = source[axis] - 1; at >= cells.first[axis]; --at)
            visit(at);
    };
    const auto shine = [&](glm::ivec3 cell) {
        const int index = _solids.IndexOf(cell);
        const float nearness = 1 - LengthSquared(_solids.CentreOf(cell) - lamp.position) / (lamp.range * lamp.range);
        float& share = _lampShares[index];
        if (_solids.IsSolid(index) || cell == source) {
            share = cell == source ? 1 : 0;
        } else {
            const glm::ivec3 away = cell - source;
            const glm::ivec3 back = glm::sign(away) * strides;
            const Vec3 weights = glm::abs(Vec3(away));
            const Vec3 before(_lampShares[index - back.x], _lampShares[index - back.y], _lampShares[index - back.z]);
            // Neighbours count by how far the cell lies along each axis. For a cell 2 along x and
            // 1 along y, an open x neighbour with share 1 and a solid y neighbour with 0 give 2/3.
            share = glm::dot(before, weights) / (weights.x + weights.y + weights.z);
        }
        // The corners of the cube lie beyond the range, where nearness is negative. At half the
        // range it is 0.75, and its cube leaves about 0.42 of the light.
        if (nearness > 0 && share > 0) {
            const LampLight light(lamp.color * (share * nearness * nearness * nearness * LampUnit));
            _lampLight[index] = sign > 0 ? _lampLight[index] + light : _lampLight[index] - light;
        }
    };
    outwards(1, [&](int y) { outwards(2, [&](int z) { outwards(0, [&](int x) { shine({x, y, z}); }); }); });
    return cells;
}

void LightGrid::Mix(const CellRange& cells)
{
    cells.ForEach([&](glm::ivec3 cell) {
        const int index = _solids.IndexOf(cell);
        Vec3 light = glm::mix(_indoorAmbient, _ambient, _skyShares[index]);
        if (_lampLight[index] != LampLight(0)) {
            const Vec3 lamps = Vec3(_lampLight[index]) / LampUnit;
            // With other light at 0.3 the room is 1.2, and lamps of 0.6 add 0.6 * 1.2 / 1.2 = 0.6,
            // which makes 0.9, halfway to 1.5. Dividing by the brightest channel keeps the lamps'
            // hue.
            const float room = std::max(LampCeiling - std::max({light.r, light.g, light.b}), 0.0f);
            light += lamps * (room / (HalfwayLamp + std::max({lamps.r, lamps.g, lamps.b})));
        }
        _texels[index] = Pixel::From(Vec4(light / Brightest, _sunShares[index]));
    });
}

void LightGrid::FillSolids(const CellRange& cells)
{
    const glm::ivec3 strides = _solids.Strides();
    const int count = static_cast<int>(_texels.size());
    cells.ForEach([&](glm::ivec3 cell) {
        const int index = _solids.IndexOf(cell);
        if (!_solids.IsSolid(index))
            return;
        // The darker side of a wall lends it its light: the brighter would glow through.
        const Pixel* darkest = nullptr;
        for (const int step : {strides.x, -strides.x, strides.y, -strides.y, strides.z, -strides.z}) {
            const int beside = index + step;
            // Ground cells are solid right to the edge of the grid, so a step down from them
            // leaves the array.
            if (beside < 0 || beside >= count || _solids.IsSolid(beside))
                continue;
            const Pixel& texel = _texels[beside];
            if (!darkest || texel.g + texel.a < darkest->g + darkest->a)
                darkest = &texel;
        }
        // A cell with solid ones on all sides keeps what Mix gave it. Only the colour is dimmed,
        // say from 200 to 148; the sun's share passes unchanged.
        const Vec4 lent = (darkest ? *darkest : _texels[index]).ToColor().Rgba();
        _texels[index] = Pixel::From(lent * Vec4(Vec3(CornerLight), 1));
    });
}

} // namespace Engine
