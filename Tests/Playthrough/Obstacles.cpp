/*
 * Boxes in what stands solid in the scene when an instance is made, each box grown by the player's
 * size so that a path search can treat the player as a point. The constructor gathers the boxes
 * once, and both queries read that list. A door that opens later is not noticed, so each plan
 * needs a new instance.
 */
#include "Tests/Playthrough/Obstacles.h"

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/NpcBehaviour/Components/DoorComponent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/World.h"

namespace Tests {
namespace {

using Engine::Vec3;

constexpr float PlayerRadius = 0.3f;
constexpr float PlayerHeight = 1.7f;
constexpr float StepHeight = 0.2f;
constexpr float DoorToll = 0.5f;
/// Not infinite, so that a player who has been pushed into something finds the way out.
constexpr float SolidToll = 50;

} // namespace

Obstacles::Obstacles()
{
    for (const auto& collider : Engine::World::Current().FindAll<Engine::Collider>()) {
        const Engine::SceneObject& object = collider->Object();
        if (!collider->IsRunning() || collider->IsTrigger() || object.Layer() == 0 || object.HasTag("Player"))
            continue;
        const Engine::Bounds extent = collider->Extent();
        // A box from height 0 to 1 covers feet between -1.7 and 0.8, so one 0.2 high or less does
        // not stop feet at 0.
        Obstacle obstacle{{extent.min - Vec3(PlayerRadius, PlayerHeight, PlayerRadius),
                           extent.max + Vec3(PlayerRadius, -StepHeight, PlayerRadius)},
                          SolidToll};

        const auto* door = object.Get<CodeBase::NpcBehaviour::Components::DoorComponent>();
        if (door && !door->Opened()) {
            // An open door keeps the solid toll, as its leaf still stands somewhere. A locked one
            // is not remembered as a door, so nobody is sent to open it.
            const bool isLocked = object.Get<CodeBase::Interactive::InteractiveObject>()->IsClosed();
            obstacle.toll = isLocked ? Engine::Infinity : DoorToll;
            obstacle.shutDoor = isLocked ? nullptr : &object;
        }
        _obstacles.push_back(obstacle);
    }
}

float Obstacles::TollAt(Vec3 place) const
{
    float toll = 0;
    for (const Obstacle& obstacle : _obstacles) {
        if (obstacle.Covers(place))
            toll += obstacle.toll;
    }
    return toll;
}

const Engine::SceneObject* Obstacles::ShutDoorOn(std::span<const Vec3> way) const
{
    // Places come first, so the door met earliest wins, whatever the order of the list.
    for (const Vec3 place : way) {
        for (const Obstacle& obstacle : _obstacles) {
            if (obstacle.shutDoor && obstacle.Covers(place))
                return obstacle.shutDoor;
        }
    }
    return nullptr;
}

bool Obstacles::Obstacle::Covers(Vec3 place) const
{
    return place.x > footprint.min.x && place.x < footprint.max.x && place.z > footprint.min.z &&
           place.z < footprint.max.z && place.y > footprint.min.y && place.y < footprint.max.y;
}

} // namespace Tests
