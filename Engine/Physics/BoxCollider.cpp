#include "Engine/Physics/BoxCollider.h"

#include "Engine/Assets/Shape.h"

namespace Engine {

void BoxCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields.Optional("center", center).Optional("size", size).Rule("size", "must be from 0 to 2000", [this] {
        return size == glm::clamp(size, 0.0f, LargestSize);
    });
}

std::vector<Hull> BoxCollider::Hulls() const
{
    // Made as the renderer makes a box, so that both agree on the texture coordinates.
    ShapePart part;
    part.measures = glm::min(glm::abs(size), LargestSize);
    part.at = center;
    MeshData mesh;
    AppendShape(part, 0, mesh);
    return {Hull::Around(mesh)};
}

} // namespace Engine
