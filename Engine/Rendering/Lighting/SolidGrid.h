#pragma once

#include "Engine/Core/Math.h"

#include <cstddef>
#include <vector>

namespace Engine {

struct MeshData;

/// The cells from `first` up to but not including `end`.
struct CellRange {
    glm::ivec3 first{0};
    glm::ivec3 end{0};

    bool IsEmpty() const { return first.x >= end.x || first.y >= end.y || first.z >= end.z; }
    void Include(const CellRange& other);

    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (int y = first.y; y < end.y; ++y) {
            for (int z = first.z; z < end.z; ++z) {
                for (int x = first.x; x < end.x; ++x)
                    visit(glm::ivec3(x, y, z));
            }
        }
    }
};

/// An area cut into cubes, each of which lets some share of light through. A rim of open cells lies all round it.
class SolidGrid {
public:
    struct Density {
        float weight;    ///< What one face across a cell takes off its clearness.
        float clearness; ///< What it leaves in any case.
    };

    explicit SolidGrid(const Bounds& area);

    /// Closes the rim below the area.
    void AddGround();
    /// Closes every cell that the box touches, so that no light leaks through a wall. `box` places the cube -1 to 1.
    void AddBox(const Mat4& box);
    /// Dims the cells by how much of the surface lies in them.
    void AddSurface(const MeshData& mesh, const Mat4& toWorld, Density density);

    glm::ivec3 Size() const { return _size; }
    std::size_t CellCount() const { return _clearness.size(); }
    float CellSide() const { return _cellSide; }
    Vec3 Origin() const { return _origin; }
    CellRange Inner() const { return {glm::ivec3(1), _size - 1}; }
    /// The inner cells that `bounds` touches.
    CellRange CellsIn(const Bounds& bounds) const;
    Vec3 CentreOf(glm::ivec3 cell) const { return _origin + (Vec3(cell) + 0.5f) * _cellSide; }

    /// Cells lie in level layers: x runs fastest, then z.
    glm::ivec3 Strides() const { return {1, _size.x * _size.z, _size.x}; }
    int IndexOf(glm::ivec3 cell) const { return (cell.y * _size.z + cell.z) * _size.x + cell.x; }

    const float* Clearness() const { return _clearness.data(); }
    bool IsSolid(int index) const { return _clearness[index] <= 0; }

private:
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Density density);

    float _cellSide;
    Vec3 _origin;
    glm::ivec3 _size;
    std::vector<float> _clearness;
};

} // namespace Engine
