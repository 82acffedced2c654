#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace Engine {

class DataNode;
class Fields;
struct FieldKind;

enum class ShapeKind { Box, Sphere, Cylinder, Cone, Capsule, Wedge, Gable, Torus, Quad, Lathe };

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

/// Triangles. For the corners a, b, c of each, cross(b - a, c - a) points outwards.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// How many copies of a part there are, and how each lies to the one before.
struct ShapeRepeat {
    int count = 1;
    Vec3 step{0};
    Vec3 turn{0}; ///< About the origin of the part's object, for spokes and petals.

    void Describe(Fields& fields);
    bool operator==(const ShapeRepeat&) const = default;
};

/// One simple shape of a model, centred on `at`.
struct ShapePart {
    ShapeKind kind = ShapeKind::Box;
    /// The numbers after the shape's name in data, such as a cone's two diameters and its height.
    Vec3 measures{1};
    /// A lathe's radius and height at each point.
    std::vector<Vec2> outline;

    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};
    int sides = 0; ///< Of a round shape; 0 chooses by its size.
    bool flat = false;
    bool solid = true;
    ShapeRepeat repeat;

    void Read(const DataNode& node, Fields& fields);
    bool operator==(const ShapePart&) const = default;

    /// The extent along the part's own axes, `scale` included.
    Vec3 Size() const;
    /// Where copy number `copy` (0 to repeat.count - 1) lies in its object.
    Vec3 Position(int copy = 0) const;
    Quat Rotation(int copy = 0) const;
};

void ReadField(const DataNode& node, ShapePart& part);
FieldKind KindOf(std::type_identity<ShapePart>);

/// One copy of the part along its own axes: scaled, but neither turned nor moved. Each face has UVs from 0 to 1.
MeshData BuildShape(const ShapePart& part);

/// Adds every copy of the part, placed in its object. `tile` is metres a repeat of the UVs; 0 fits them to each face.
void AppendShape(const ShapePart& part, float tile, MeshData& mesh);

} // namespace Engine
