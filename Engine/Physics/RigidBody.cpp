/*
 * Drops a body by sweeping one small ball through its surroundings and moving the object by what
 * the ball covered. Waking only sets flags and lists the body with PhysicsWorld, which then calls
 * Fall in each step. The first Fall calls LetGo to measure the ball and find a free start. On
 * landing, the body and its support record each other, so that LoseSupport can wake the body
 * again.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float Gravity = 9.81f;
constexpr float SmallestBall = 0.04f;
constexpr float LargestBall = 0.12f;
constexpr float ArmsReach = 1;
// Floors tilted by up to about 45 degrees can be landed on; steeper ones are slid along.
constexpr float LeastRestingNormalY = 0.7f;
constexpr float WedgedShare = 0.05f;

// A fall this long has found no floor, so the body goes back to where it can be picked up.
constexpr float LongestFall = 50;

bool IsCharacter(const Collider& collider)
{
    return dynamic_cast<const CharacterController*>(&collider) != nullptr;
}

/// Where on its axis a character holds something that is at `point`, if one is that near.
std::optional<Vec3> HandNear(Vec3 point)
{
    std::vector<const Solid*> solids;
    PhysicsWorld::Current().FindSolids({point - ArmsReach, point + ArmsReach}, LayerMask::Everything(), solids);
    const auto holder = std::ranges::find_if(solids, [](const Solid* solid) { return IsCharacter(solid->Owner()); });
    if (holder == solids.end())
        return std::nullopt;
    const auto axis = (*holder)->Shape().points;
    // The first point of the character's shape is taken as its lower end and the last as its
    // upper, as the clamp needs them in that order.
    return Vec3(axis.front().x, glm::clamp(point.y, axis.front().y, axis.back().y), axis.front().z);
}

} // namespace

void RigidBody::SetKinematic(bool kinematic)
{
    isKinematic = kinematic;
    kinematic ? Rest() : Wake();
}

void RigidBody::Rest()
{
    _isFalling = false;
    _support = nullptr;
    AwaitNextMove();
}

void RigidBody::Describe(Fields& fields)
{
    fields.Optional("isKinematic", isKinematic);
}

void RigidBody::OnSwitchedOn()
{
    std::vector<Ref<Collider>> colliders;
    Object().CollectInChildren(colliders);
    for (const Ref<Collider>& collider : colliders)
        collider->_body = collider->Object().GetInParents<RigidBody>();
    Wake();
}

void RigidBody::OnMoved()
{
    // Without this check the body's own Shift would start a new fall in each step, and it would
    // never gain speed.
    if (!_isShifting)
        Wake();
}

void RigidBody::OnSwitchedOff()
{
    Rest();
}

void RigidBody::Wake()
{
    if (isKinematic || !IsRunning())
        return;
    _support = nullptr;
    // Measuring waits until the next Fall, so several moves between two steps cost one LetGo.
    _isNewFall = true;
    _isFalling = true;
    PhysicsWorld::Current().NoteFall(*this);
}

void RigidBody::LoseSupport(const Collider& support)
{
    if (_support == &support)
        Wake();
}

void RigidBody::Fall(float seconds)
{
    if (std::exchange(_isNewFall, false))
        LetGo();

    // Speed is raised before it is used: from rest, steps of 0.02 s drop the body by about 0.0039
    // and then 0.0078.
    _speed += Gravity * seconds;
    const float drop = _speed * seconds;
    const Vec3 center = Object().Position() + _ballOffset;
    // The ball only refers to `center`, which must outlive it.
    Convex ball{{&center, 1}, _ballRadius};
    Gather(ball, drop + _ballRadius);

    Collider* touched = nullptr;
    bool hasLanded = false;
    _surroundings.Slide(ball, {0, -drop, 0}, [&](const Surroundings::Bump& bump) {
        touched = &bump.solid->Owner();
        hasLanded = bump.contact.normal.y >= LeastRestingNormalY;
        return hasLanded ? std::nullopt : std::optional(bump.contact.normal);
    });

    // A body that touches something and sinks by less than a twentieth of its drop is wedged, and
    // rests as if it had landed. For a drop of 0.1 that means less than 0.005.
    if (hasLanded || (touched && -ball.offset.y < drop * WedgedShare)) {
        // The skin keeps sweeps from sticking; what lies still should touch the floor.
        Shift(ball.offset - Axis::Up * Surroundings::Skin);
        Rest();
        // Set after Rest, which clears the support.
        _support = touched;
        if (std::find(touched->_carried.begin(), touched->_carried.end(), this) == touched->_carried.end())
            touched->_carried.emplace_back(this);
    } else if (Object().Position().y < _fallStart.y - LongestFall) {
        Shift(_fallStart - Object().Position());
        Rest();
    } else {
        Shift(ball.offset);
    }
}

void RigidBody::LetGo()
{
    std::vector<Ref<Collider>> colliders;
    Object().CollectInChildren(colliders);
    Bounds extent;
    for (const Ref<Collider>& collider : colliders) {
        if (collider->IsRunning() && !collider->IsTrigger())
            extent.Include(collider->Extent());
    }
    // Without a running solid collider the object counts as a point, which gives the smallest
    // ball.
    if (extent.IsEmpty())
        extent.Include(Object().Position());

    // A footprint of 0.3 by 0.1 asks for a radius of 0.15 and gets 0.12. The centre is then set so
    // that the ball touches the bottom of the box.
    _ballRadius = std::clamp(std::max(extent.Size().x, extent.Size().z) / 2, SmallestBall, LargestBall);
    const Vec3 center(extent.Center().x, extent.min.y + _ballRadius, extent.Center().z);
    _ballOffset = center - Object().Position();
    _speed = 0;

    // What appears beside a character was put there by it, and its arm does not reach through walls.
    const Vec3 hand = HandNear(center).value_or(center);
    // The ball starts at the hand and travels to where the body is, so a wall in between holds it
    // back. With no character near, that way has no length.
    Convex ball{{&center, 1}, _ballRadius, hand - center};
    Gather(ball, glm::distance(hand, center) + ArmsReach);
    _surroundings.Advance(ball, center - hand);
    _surroundings.PushOut(ball);
    Shift(ball.offset);
    // Taken after the shift, so a body that falls too far returns to the corrected place.
    _fallStart = Object().Position();
}

void RigidBody::Gather(const Convex& ball, float reach)
{
    _surroundings.Gather(ball, reach, LayerMask::Everything(),
                         [](const Collider& other) { return other.Body() || IsCharacter(other); });
}

void RigidBody::Shift(Vec3 offset)
{
    _isShifting = true;
    Object().SetPosition(Object().Position() + offset);
    _isShifting = false;
    AwaitNextMove();
}

void RigidBody::AwaitNextMove()
{
    // An object reports a move only if its pose has been read since the last one.
    Object().WorldMatrix();
}

} // namespace Engine
