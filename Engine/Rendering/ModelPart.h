#pragma once

#include "Engine/Assets/Shape.h"
#include "Engine/Rendering/Material.h"

namespace Engine {

/// A shape and what it is made of.
struct ModelPart {
    ShapePart shape;
    AssetPtr<Material> material;

    /// Places the cube from -1 to 1 around one copy of the shape.
    Mat4 Box(int copy) const { return Compose(shape.Position(copy), shape.Rotation(copy), shape.Size() / 2.0f); }
    /// The middle one of its three extents: small for a post or a rail, large for a board or a wall.
    float Breadth() const;

    bool operator==(const ModelPart&) const = default;
};

void ReadField(const DataNode& node, ModelPart& part);
FieldKind KindOf(std::type_identity<ModelPart>);

/// Declares "parts", and the "material" of those that name none.
void DescribeParts(Fields& fields, std::vector<ModelPart>& parts);

} // namespace Engine
