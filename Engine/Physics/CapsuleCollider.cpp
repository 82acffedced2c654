/*
 * Gives an upright capsule as a single hull, which Resize has rebuilt after changing its measures.
 */
#include "Engine/Physics/CapsuleCollider.h"

namespace Engine {

void CapsuleCollider::Resize(Vec3 newCenter, float newHeight)
{
    center = newCenter;
    height = newHeight;
    // Hulls are kept once built, so new measures take effect only through this.
    Reshape();
}

void CapsuleCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields.Optional("center", center).Ranged("radius", radius, 0, LargestSize).Ranged("height", height, 0, LargestSize);
}

std::vector<Hull> CapsuleCollider::Hulls() const
{
    return {Hull::Capsule(center, Axis::Up, radius, height)};
}

} // namespace Engine
