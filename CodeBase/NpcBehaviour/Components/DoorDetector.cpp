/*
 * Looks on each update for a closed door in an NPC's way and keeps both the answer and the door
 * for whoever steers it. With an agent it walks the corners of the path, after first checking
 * whether a door has closed on the body; without one it casts a single sphere forward. A distance
 * found also decides whether the agent is held. The door stays remembered once the flag drops, so
 * it can still be closed behind the NPC.
 */
#include "CodeBase/NpcBehaviour/Components/DoorDetector.h"

#include "CodeBase/NpcBehaviour/Components/DoorComponent.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>

namespace CodeBase::NpcBehaviour::Components {
namespace {

constexpr float ProbeRadius = 0.2f;

// More than a sprinter covers in the longest frame.
constexpr float HoldDistance = 0.6f;

} // namespace

void DoorDetector::Describe(Engine::Fields& fields)
{
    fields.Required("doorLayer", doorLayer).Ranged("distance", distance, 0, 100).Optional("agent", agent);
}

void DoorDetector::OnUpdate()
{
    const auto ahead = agent ? ProbePath() : Probe({Object().Position(), Object().Forward()}, distance);
    _hasClosedDoor = ahead.has_value();
    if (agent)
        agent->SetHeld(ahead && *ahead < HoldDistance);
}

std::optional<float> DoorDetector::Probe(const Engine::Ray& ray, float length)
{
    const auto hit = Engine::PhysicsWorld::Current().CastSphere(ray, ProbeRadius, length, doorLayer);
    DoorComponent* door = hit ? hit->collider->Object().GetInParents<DoorComponent>() : nullptr;
    // An open door counts as no door, and leaves the remembered one in place.
    if (!door || door->Opened())
        return std::nullopt;
    _door = door;
    return hit->distance;
}

std::optional<float> DoorDetector::ProbePath()
{
    // Zero is below HoldDistance, so the agent is held.
    if (IsCaughtByDoor())
        return 0;

    // Raises the path to the sensor's height: a sensor 1.2 above the agent lifts each corner by
    // 1.2.
    const Engine::Vec3 lift = Engine::Axis::Up * (Object().Position().y - agent->Object().Position().y);
    const auto corners = agent->Corners();
    float covered = 0;
    for (std::size_t next = 1; next < corners.size() && covered < distance; ++next) {
        const Engine::Vec3 leg = corners[next] - corners[next - 1];
        // With a distance of 1.5 and legs of 1 and 2, the second is probed for only 0.5.
        const float length = std::min(glm::length(leg), distance - covered);
        if (const auto found = Probe({corners[next - 1] + lift, leg}, length))
            return covered + *found;
        covered += length;
    }
    return std::nullopt;
}

bool DoorDetector::IsCaughtByDoor()
{
    const Engine::Vec3 position = Object().Position();
    Engine::PhysicsWorld::Current().FindSolids({position - HoldDistance, position + HoldDistance}, doorLayer, _nearby);
    for (const Engine::Solid* leaf : _nearby) {
        DoorComponent* door = leaf->Owner().Object().GetInParents<DoorComponent>();
        // A moving door counts wherever the search box finds it, a resting one only if it overlaps
        // the small sphere.
        if (door && !door->Opened() &&
            (door->IsMoving() || Engine::Overlap({{&position, 1}, ProbeRadius}, leaf->Shape()))) {
            _door = door;
            return true;
        }
    }
    return false;
}

} // namespace CodeBase::NpcBehaviour::Components
