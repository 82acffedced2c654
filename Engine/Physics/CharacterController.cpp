#include "Engine/Physics/CharacterController.h"

#include "Engine/Core/Clock.h"
#include "Engine/Physics/RigidBody.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Contacts that lean less than this hold nothing up: they are walls, whatever is on top of them.
constexpr float LeastSupportY = 0.05f;
// A step is climbed only if climbing leads further than sliding along its riser. Taken in one long stride, as in a slow
// frame, the climb meets the next riser too and loses that race, so long moves are walked in short strides.
constexpr float LongestStride = 0.1f;
constexpr int MostStrides = 8;

float FeetOf(const Convex& capsule)
{
    return capsule.Extent().min.y;
}

} // namespace

void CharacterController::Move(Vec3 motion)
{
    if (!IsRunning() || !std::isfinite(glm::length(motion)))
        return;

    const Vec3 scale = Object().WorldScale();
    const float radius = Radius() * std::max({scale.x, scale.y, scale.z});
    const Vec3 middle = Object().ToWorld(Center());
    const Vec3 halfShaft = Axis::Up * std::max(0.0f, Height() / 2 - Radius()) * scale.y;
    const Vec3 ends[] = {middle - halfShaft, middle + halfShaft};
    Convex capsule{ends, radius};

    Gather(capsule, glm::length(motion) + stepOffset + radius);
    const Convex unpushed = capsule;
    // Pushed back each frame, it could never get out.
    if (_surroundings.PushOut(capsule) && _surroundings.LetThrough(capsule))
        capsule = unpushed;
    const Vec3 across{motion.x, 0, motion.z};
    const int strides = std::clamp(static_cast<int>(std::ceil(glm::length(across) / LongestStride)), 1, MostStrides);
    for (int stride = 0; stride < strides; ++stride) {
        Walk(capsule, across / static_cast<float>(strides));
        _isGrounded = Fall(capsule, {0, motion.y / static_cast<float>(strides), 0});
    }

    _velocity = Time::Delta() > 0 ? capsule.offset / Time::Delta() : Vec3(0);
    if (capsule.offset != Vec3(0))
        Object().SetPosition(Object().Position() + capsule.offset);
}

void CharacterController::Describe(Fields& fields)
{
    CapsuleCollider::Describe(fields);
    fields.Ranged("stepOffset", stepOffset, 0, 2)
        .Ranged("slopeLimit", slopeLimit, 0, 85)
        .Optional("blockedBy", blockedBy);
}

void CharacterController::Gather(const Convex& capsule, float reach)
{
    _surroundings.Gather(capsule, reach, blockedBy, [this](const Collider& other) {
        return other.Object().IsWithin(Object()) || (other.Body() && !other.Body()->IsKinematic());
    });
}

void CharacterController::Walk(Convex& capsule, Vec3 motion) const
{
    const Convex start = capsule;
    if (Glide(capsule, motion))
        return;

    // It may have been a step: go up, across and down again, and keep that if it leads further.
    Convex climber = start;
    _surroundings.Advance(climber, Axis::Up * stepOffset);
    const float lift = climber.offset.y - start.offset.y;
    Glide(climber, motion);
    const auto landing = _surroundings.Advance(climber, -Axis::Up * lift);
    const bool canStand = !landing || (landing->contact.point.y <= FeetOf(start) + stepOffset &&
                                       Surroundings::HasLevelTop(*landing, LeastNormalY()));
    if (canStand && glm::dot(climber.offset - capsule.offset, motion) > 0)
        capsule = climber;
}

bool CharacterController::Glide(Convex& capsule, Vec3 motion) const
{
    bool isFree = true;
    _surroundings.Slide(capsule, motion, [&](const Surroundings::Bump& bump) {
        const Vec3 normal = bump.contact.normal;
        if (normal.y >= LeastNormalY())
            return std::optional(normal);
        // Whatever is too steep counts as upright, or pressing against it would climb it.
        isFree = false;
        return std::optional(Normalized({normal.x, 0, normal.z}));
    });
    return isFree;
}

bool CharacterController::Fall(Convex& capsule, Vec3 motion) const
{
    bool hasLanded = false;
    _surroundings.Slide(capsule, motion, [&](const Surroundings::Bump& bump) {
        hasLanded = bump.contact.normal.y > LeastSupportY && Surroundings::HasLevelTop(bump, LeastNormalY());
        return hasLanded ? std::nullopt : std::optional(bump.contact.normal);
    });
    return hasLanded;
}

float CharacterController::LeastNormalY() const
{
    return std::cos(Radians(slopeLimit));
}

} // namespace Engine
