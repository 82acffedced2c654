/*
 * Turns the joints in two steps around the rig's Apply: HoldJoints before it and Turn after it.
 * Both check IsLooking, so they agree on whether there is a gaze, and may use `head` unchecked.
 */
#include "Engine/Animation/Gaze.h"

#include "Engine/Animation/Rig.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float SteepestPitch = 50;

void TurnTowards(const Ref<SceneObject>& joint, Quat rotation, float weight)
{
    if (joint)
        joint->SetRotation(Slerp(joint->Rotation(), rotation, weight));
}

} // namespace

void Gaze::Describe(Fields& fields)
{
    fields.Optional("chest", chest).Optional("head", head).Optional("eyes", eyes);
}

void Gaze::HoldJoints(Rig& rig) const
{
    if (!IsLooking())
        return;
    rig.HoldRotation(*head);
    if (chest)
        rig.HoldRotation(*chest);
    for (const Ref<SceneObject>& eye : eyes) {
        if (eye)
            rig.HoldRotation(*eye);
    }
}

void Gaze::Turn(const SceneObject& body) const
{
    if (!IsLooking())
        return;
    // The inverse body rotation makes the angles relative to where the body faces.
    const Vec3 angles = ToEuler(Facing(glm::inverse(body.Rotation()) * (target - head->Position())));
    // A clamp of 0.5 allows 90 degrees of yaw but 50 of pitch; 0.8 allows 36 of both.
    const float widest = (1 - Clamp01(weights.clamp)) * 180;
    const float steepest = std::min(widest, SteepestPitch);
    const float yaw = std::clamp(SignedAngle(angles.y), -widest, widest);
    const float pitch = std::clamp(SignedAngle(angles.x), -steepest, steepest);
    const Quat look = body.Rotation() * FromEuler({pitch, yaw, 0});

    // Chest before head before eyes, since turning a parent afterwards would carry its children
    // off their rotation.
    TurnTowards(chest, look, weights.overall * weights.body);
    TurnTowards(head, look, weights.overall * weights.head);
    for (const Ref<SceneObject>& eye : eyes)
        TurnTowards(eye, look, weights.overall * weights.eyes);
}

} // namespace Engine
