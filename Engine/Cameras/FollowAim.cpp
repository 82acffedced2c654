/*
 * Slerps from the rotation it reached last time towards the target's; in a first frame or without
 * damping it takes the target's at once.
 */
#include "Engine/Cameras/FollowAim.h"

#include "Engine/Cameras/VirtualCamera.h"

namespace Engine {

void FollowAim::Describe(Fields& fields)
{
    fields.Ranged("damping", damping, 0, LongestDamping);
}

void FollowAim::Apply(CameraState& state, const VirtualCamera& camera, std::optional<float> seconds)
{
    if (const SceneObject* target = camera.Follow())
        state.rotation = _rotation = Slerp(_rotation, target->Rotation(), CatchUp(damping, seconds));
}

} // namespace Engine
