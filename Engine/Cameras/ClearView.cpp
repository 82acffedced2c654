/*
 * Casts a sphere from the subject towards the camera and, on a hit, pulls the camera in to that
 * distance along the line.
 */
#include "Engine/Cameras/ClearView.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

void ClearView::Describe(Fields& fields)
{
    fields.Required("subject", subject).Ranged("radius", radius, 0, 1).Optional("layers", layers);
}

void ClearView::Apply(CameraState& state, const VirtualCamera&, std::optional<float>)
{
    if (!subject)
        return;
    // From the subject out: the cast ignores the figure that it starts inside.
    const Vec3 from = subject->Position();
    const Vec3 out = state.position - from;
    const float distance = glm::length(out);
    // This also keeps a zero distance out of the division below, as the radius is at least 0.
    if (distance <= radius)
        return;
    const Ray ray{from, out / distance};
    if (const auto hit =
            PhysicsWorld::Current().CastSphere(ray, radius, distance, layers & PhysicsWorld::DefaultLayers()))
        state.position = ray.At(hit->distance);
}

} // namespace Engine
