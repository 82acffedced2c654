/*
 * Gives each solid part one convex hull, a true sphere where the part is an even ball and a
 * wrapped mesh otherwise.
 */
#include "Engine/Physics/ShapeCollider.h"

#include "Engine/Physics/SolidParts.h"

namespace Engine {

void ShapeCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    RequireShapes(fields, *this);
}

std::vector<Hull> ShapeCollider::Hulls() const
{
    std::vector<Hull> hulls;
    ForEachSolidPart(Object(), [&](const ShapePart& part, int copy) {
        const Vec3 size = part.Size();
        // A sphere stretched unevenly is an ellipsoid, which a single radius cannot describe.
        const bool isBall = part.kind == ShapeKind::Sphere && size.x == size.y && size.x == size.z;
        hulls.push_back(isBall ? Hull::Sphere(part.Position(copy), size.x / 2) : Hull::Around(MeshOf(part, copy)));
    });
    return hulls;
}

} // namespace Engine
