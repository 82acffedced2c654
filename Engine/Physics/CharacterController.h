#pragma once

#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Surroundings.h"

namespace Engine {

/// An upright capsule that walks: it slides along walls, climbs steps and slopes, and gives way to doors.
class CharacterController : public CapsuleCollider {
public:
    /// Moves the object as far as the level allows. The caller supplies gravity. Does nothing while switched off.
    void Move(Vec3 motion);
    /// Whether the last move ended on something to stand on.
    bool IsGrounded() const { return _isGrounded; }
    /// What the last move achieved, per second of its frame.
    Vec3 Velocity() const { return _velocity; }

private:
    void Describe(Fields& fields) override;

    void Gather(const Convex& capsule, float reach);
    void Walk(Convex& capsule, Vec3 motion) const;
    /// False if something that is no ground was in the way.
    bool Glide(Convex& capsule, Vec3 motion) const;
    bool Fall(Convex& capsule, Vec3 motion) const;
    float LeastNormalY() const;

    float stepOffset = 0.3f;
    float slopeLimit = 45;
    LayerMask blockedBy = LayerMask::Everything();

    Surroundings _surroundings;
    Vec3 _velocity{};
    bool _isGrounded = false;
};

} // namespace Engine
