/*
 * Steers one NPC to a point and works the doors that its detector reports. A state sets a
 * destination and then polls IsMoving, which feeds the walking animation and drives a small door
 * sequence: open, wait, then close behind. The sequence lives in a timer and a flag, so it
 * advances only while it is polled, and Reset abandons it.
 */
#include "CodeBase/NpcBehaviour/MovementHelper.h"

#include "CodeBase/Configs/Difficulty/DifficultyConfig.h"
#include "CodeBase/Npc/NpcAnimator.h"
#include "CodeBase/Npc/NpcProxy.h"
#include "CodeBase/NpcBehaviour/Components/DoorComponent.h"
#include "CodeBase/NpcBehaviour/Components/DoorDetector.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace CodeBase::NpcBehaviour {
namespace {

constexpr float CloseDelay = 0.5f;

} // namespace

MovementHelper::MovementHelper(Npc::NpcProxy& npc, const Components::DoorDetector& doorDetector,
                               const Configs::DifficultyConfig& difficultyConfig)
    : _currentNpc(npc), _doorDetector(doorDetector), _difficultyConfig(difficultyConfig)
{
}

void MovementHelper::Reset()
{
    _doorDelay = 0;
    _isDoorOpened = false;
    _currentNpc.NpcAnimator().UpdateLocomotionWeight({});
}

void MovementHelper::SetDestination(Engine::Vec3 point)
{
    // A clip still playing from an earlier action would otherwise go on during the walk.
    _currentNpc.NpcAnimator().StopPlayingGenericClip();
    _currentNpc.Agent().SetEnabled(true);
    _currentNpc.Agent().SetDestination(point);
}

bool MovementHelper::IsMoving(float deltaTime)
{
    Engine::NavigationAgent& agent = _currentNpc.Agent();
    agent.SetEnabled(true);
    // Until the path is there, arrival cannot be judged, so the NPC counts as moving.
    if (agent.IsPathPending())
        return true;

    // Also at a door and on arrival, or the NPC would glide there and walk on the spot here.
    const bool isOnItsWay = !agent.HasArrived();
    _currentNpc.NpcAnimator().UpdateLocomotionWeight(isOnItsWay ? agent.Velocity() : Engine::Vec3(0));
    // The door comes first, so that it is still seen to after arrival.
    return HandleDoor(deltaTime) || isOnItsWay;
}

bool MovementHelper::HandleDoor(float deltaTime)
{
    Components::DoorComponent* door = _doorDetector.Door();
    // With a delay of 1 and steps of 0.5, one call opens the door, two count down and the next
    // asks for it to be closed, provided that no closed door is reported by then.
    if (_doorDelay > 0) {
        _isDoorOpened = true;
        _doorDelay -= deltaTime;
    } else if (door && _doorDetector.HasClosedDoor()) {
        door->Open();
        // A door that is still swinging shut has ignored that, and is tried again at once.
        _doorDelay = door->Opened() ? _difficultyConfig.DoorDelay() : 0;
        _isDoorOpened = false;
    } else if (door && _isDoorOpened) {
        _isDoorOpened = false;
        door->CloseDelayed(CloseDelay);
    } else {
        return false;
    }
    return true;
}

} // namespace CodeBase::NpcBehaviour
