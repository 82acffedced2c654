#pragma once

#include "Engine/Physics/Surroundings.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Lets an object with its colliders fall until it lies on something; a kinematic one moves only when it is told to.
/// It falls again whenever it is switched on or moved, or loses what it lay on. Every fall is swept, so nothing is
/// ever crossed. A falling body keeps its rotation, and passes through characters and other bodies.
class RigidBody : public Component {
public:
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);
    bool IsFalling() const { return _isFalling; }

    void MoveTo(Vec3 position) { Object().SetPosition(position); }
    /// Leaves it where it is, like a key on its hook, until it is next switched on or moved.
    void Rest();

private:
    friend class Collider;
    friend class PhysicsWorld;

    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnMoved() override;
    void OnSwitchedOff() override;

    void Wake();
    void LoseSupport(const Collider& support);
    void Fall(float seconds);
    void LetGo();
    void Gather(const Convex& ball, float reach);
    void Shift(Vec3 offset);
    void AwaitNextMove();

    bool isKinematic = false;

    Surroundings _surroundings;
    Ref<Collider> _support;
    /// What falls is a small ball at the bottom of the colliders, so that long things do not get wedged.
    Vec3 _ballOffset{};
    float _ballRadius = 0;
    Vec3 _fallStart{};
    float _speed = 0;
    bool _isFalling = false;
    bool _isNewFall = false;
    bool _isShifting = false;
};

} // namespace Engine
