#include "Engine/Cameras/FollowBody.h"

#include "Engine/Cameras/VirtualCamera.h"

namespace Engine {
namespace {

// A longer jump within one frame is a teleport, and lagging behind it would fly the view through walls.
constexpr float LongestStep = 1.5f;

} // namespace

void FollowBody::Describe(Fields& fields)
{
    fields.Optional("offset", offset).Optional("damping", damping);
}

void FollowBody::Apply(CameraState& state, const VirtualCamera& camera, std::optional<float> seconds)
{
    const SceneObject* target = camera.Follow();
    if (!target)
        return;
    const Quat axes = target->Rotation();
    const Vec3 goal = target->Position() + axes * offset;
    if (glm::distance(goal, std::exchange(_goal, goal)) > LongestStep)
        seconds.reset();

    Vec3 lag = glm::inverse(axes) * (_position - goal);
    for (int axis = 0; axis < 3; ++axis)
        lag[axis] *= 1 - CatchUp(damping[axis], seconds);
    state.position = _position = goal + axes * lag;
}

} // namespace Engine
