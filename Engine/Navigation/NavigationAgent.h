#pragma once

#include "Engine/Scene/Component.h"

#include <cstdint>
#include <optional>
#include <span>

struct dtCrowdAgent;

namespace Engine {

/// Walks its object over the navigation mesh, facing the way it goes and around other agents.
/// Switched off, it forgets its path and leaves the object alone. Switched on, or after its object has been put
/// somewhere else, it goes on from the nearest point of the mesh.
class NavigationAgent : public Component {
public:
    static constexpr float LargestRadius = 1;

    /// Heads for the floor at or below the point, or as near to it as one can walk. Ignored while switched off.
    void SetDestination(Vec3 point);
    void ClearPath();
    /// A destination has been set in this frame, and the rest still describes the path before it.
    bool IsPathPending() const { return _request.has_value(); }
    /// The path ends short of the destination.
    bool IsPathPartial() const { return _isPartial; }
    bool HasCompletePathTo(Vec3 point) const;

    /// Along the path as seen from above; 0 without one.
    float RemainingDistance() const { return _remaining; }
    float StoppingDistance() const { return stoppingDistance; }
    bool HasArrived() const { return !IsPathPending() && _remaining <= stoppingDistance; }
    /// The path from here on as a line of points; empty without one.
    std::span<const Vec3> Corners() const { return _corners; }

    float Speed() const { return speed; }
    void SetSpeed(float value);
    Vec3 Velocity() const { return _velocity; }
    /// A held agent stands still and keeps its path.
    void SetHeld(bool held) { _isHeld = held; }

private:
    friend class NavigationWorld;

    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnDrawDebug() override;

    /// Before the crowd moves.
    void Prepare(float seconds);
    /// After it has.
    void Follow(float seconds);

    dtCrowdAgent* Walker() const;
    void JoinCrowd();
    void LeaveCrowd();
    void Plan(dtCrowdAgent& walker, Vec3 destination);
    void Steer(dtCrowdAgent& walker, float seconds);
    void MeasurePath(const dtCrowdAgent& walker);
    void Turn(Vec3 heading, float seconds);

    float speed = 2;
    float acceleration = 16;
    float turnSpeed = 480;
    float stoppingDistance = 0.1f;
    float radius = 0.3f;
    float height = 1.7f;

    int _slot = -1;
    std::optional<Vec3> _request;
    std::optional<Vec3> _destination;
    std::uint32_t _goalPolygon = 0;
    std::vector<Vec3> _corners;
    float _remaining = 0;
    Vec3 _velocity{};
    Vec3 _lastPosition{};
    float _blockedSeconds = 0;
    float _squeezeSeconds = 0;
    bool _isPartial = false;
    bool _isHeld = false;
};

} // namespace Engine
