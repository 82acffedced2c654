/*
 * An area is cut into cubes whose clearness starts at 1, open, and falls to 0, solid, as things
 * are added. Boxes close cells outright, while meshes are sampled triangle by triangle and dim the
 * cells their samples fall in. The area begins at cell 1, since cell 0 on each axis belongs to the
 * rim.
 */
#include "Engine/Rendering/Lighting/SolidGrid.h"

#include "Engine/Assets/Shape.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float FinestCell = 0.25f;
constexpr float MostCells = 1.5e6f;
/// With its rim the grid stays within the 256 cells a side that every device supports.
constexpr float MostCellsAlong = 252;
/// A face that lies on the border between two cells belongs to the one behind it.
constexpr float Skin = 0.01f;
constexpr float SamplesPerCellSide = 2;
constexpr float MostSamplesAlong = 256;

float CellSideFor(Vec3 size)
{
    // An area of 100 by 10 by 100 gives 0.25, about 0.405 from the volume and about 0.397 from the
    // length; the largest wins, so that all three limits hold.
    return std::max({FinestCell, std::cbrt(size.x * size.y * size.z / MostCells),
                     std::max({size.x, size.y, size.z}) / MostCellsAlong});
}

} // namespace

void CellRange::Include(const CellRange& other)
{
    // An empty range must be left out, as its zeros would stretch the result to the grid's corner.
    if (!other.IsEmpty())
        *this = IsEmpty() ? other : CellRange{glm::min(first, other.first), glm::max(end, other.end)};
}

SolidGrid::SolidGrid(const Bounds& area)
    : _cellSide(CellSideFor(area.Size())),
      _origin(area.min - _cellSide),
      _size(glm::ivec3(glm::max(glm::ceil(area.Size() / _cellSide), 1.0f)) + 2),
      _clearness(static_cast<std::size_t>(_size.x) * _size.y * _size.z, 1.0f)
{
}

void SolidGrid::AddGround()
{
    std::fill_n(_clearness.begin(), Strides().y, 0.0f);
}

CellRange SolidGrid::CellsIn(const Bounds& bounds) const
{
    // Clamping comes before the conversion, because a far-off float may not fit an int. Bounds
    // wholly outside give an empty range.
    const auto inner = [&](Vec3 cell) { return glm::ivec3(glm::min(glm::max(Vec3(1), cell), Vec3(_size - 1))); };
    return {inner(glm::floor((bounds.min - _origin) / _cellSide)),
            inner(glm::ceil((bounds.max - _origin) / _cellSide))};
}

void SolidGrid::AddBox(const Mat4& box)
{
    glm::mat3 axes;
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) {
        axes[axis] = Normalized(box[axis]);
        const float half = glm::length(Vec3(box[axis]));
        const float halfCell = glm::dot(glm::abs(axes[axis]), Vec3(_cellSide / 2));
        // A wall 0.2 thick, square to cells of 0.25, reaches 0.1 - 0.01 + 0.125 = 0.215 from its
        // middle. Without the skin taken off, rounding could close the next cell when a face lies
        // on its border. A very thin box loses only half its half-thickness.
        reach[axis] = half - std::min(Skin, half / 2) + halfCell;
    }
    CellsIn(Bounds{Vec3(-1), Vec3(1)}.Transformed(box)).ForEach([&](glm::ivec3 cell) {
        const Vec3 offset = glm::abs((CentreOf(cell) - Vec3(box[3])) * axes);
        if (offset.x < reach.x && offset.y < reach.y && offset.z < reach.z)
            _clearness[IndexOf(cell)] = 0;
    });
}

void SolidGrid::AddSurface(const MeshData& mesh, const Mat4& toWorld, Density density)
{
    const auto corner = [&](std::size_t i) {
        return (Vec3(toWorld * Vec4(mesh.vertices[mesh.indices[i]].position, 1)) - _origin) / _cellSide;
    };
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        AddTriangle(corner(i), corner(i + 1), corner(i + 2), density);
}

void SolidGrid::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Density density)
{
    const Vec3 across = glm::cross(b - a, c - a);
    const float area = glm::length(across) / 2;
    // Written as a negation so that an area that is not a number is turned away too.
    if (!(area > 0 && area < Infinity))
        return;
    const auto samplesAlong = [](float length) {
        return std::clamp(std::ceil(length * SamplesPerCellSide), 1.0f, MostSamplesAlong);
    };
    // Rows run from the edge ab to the corner c, and shorten as they go.
    const float rows = samplesAlong(std::max(glm::distance(a, c), glm::distance(b, c)));
    // The cross product is twice the area long, so this is a step of one skin, in cells, against
    // the face's normal.
    const Vec3 inwards = across * (-Skin / _cellSide / (2 * area));
    const Vec3 limit(_size - 1);
    for (float row = 0.5f; row < rows; ++row) {
        const float rest = 1 - row / rows;
        const float columns = samplesAlong(glm::distance(a, b) * rest);
        // Rows nearer c are shorter and carry less. With 4 rows, rest is 0.875, 0.625, 0.375 and
        // 0.125, which add up to 2; times 2 / 4 that is 1, so the samples together carry the whole
        // area.
        const float share = density.weight * area * 2 * rest / rows / columns;
        const Vec3 start = glm::mix(c, a, rest) + inwards;
        const Vec3 step = (b - a) * (rest / columns);
        for (float column = 0.5f; column < columns; ++column) {
            const Vec3 at = start + step * column;
            // Samples in the rim or beyond are dropped, which keeps the rim open and the index in
            // range.
            if (at.x >= 1 && at.y >= 1 && at.z >= 1 && at.x < limit.x && at.y < limit.y && at.z < limit.z) {
                float& clearness = _clearness[IndexOf(glm::ivec3(at))];
                // With a floor of 0.5, a cell at 0.9 and a share of 0.2 drops to 0.7, and later
                // samples stop at 0.5. A cell already at 0.3 stays there.
                clearness = std::max(std::min(clearness, density.clearness), clearness - share);
            }
        }
    }
}

} // namespace Engine
