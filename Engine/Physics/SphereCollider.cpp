/*
 * Gives the collider a single spherical hull, and reshapes it whenever the radius is set, after
 * clamping that to 0 through LargestSize.
 */
#include "Engine/Physics/SphereCollider.h"

#include <algorithm>

namespace Engine {

void SphereCollider::SetRadius(float value)
{
    radius = std::clamp(value, 0.0f, LargestSize);
    Reshape();
}

void SphereCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields.Optional("center", center).Ranged("radius", radius, 0, LargestSize);
}

std::vector<Hull> SphereCollider::Hulls() const
{
    return {Hull::Sphere(center, radius)};
}

} // namespace Engine
