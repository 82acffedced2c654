/*
 * Turns each triangle of the solid parts into a thin hull of its own, so that nothing between the
 * triangles is filled.
 */
#include "Engine/Physics/MeshCollider.h"

#include "Engine/Physics/SolidParts.h"

namespace Engine {

void MeshCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    RequireShapes(fields, *this);
}

std::vector<Hull> MeshCollider::Hulls() const
{
    std::vector<Hull> hulls;
    ForEachSolidPart(Object(), [&](const ShapePart& part, int copy) {
        const auto [vertices, indices] = MeshOf(part, copy);
        // The bound leaves out an incomplete triangle at the end of the indices.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            hulls.push_back(Hull::Triangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]));
    });
    return hulls;
}

} // namespace Engine
