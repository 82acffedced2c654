#include "CodeBase/NpcBehaviour/States/CheckPlayerState.h"

#include "CodeBase/NpcBehaviour/States/PatrolState.h"
#include "CodeBase/PlayerTask/PlayerTaskHandler.h"
#include "CodeBase/PlayerTask/TaskComponent.h"

#include <fmt/core.h>

namespace CodeBase::NpcBehaviour::States {
namespace {

constexpr float WarningSeconds = 2;
constexpr float ProgressPerSecond = 0.25f;

} // namespace

std::string CheckPlayerState::Status() const
{
    return fmt::format("{:.1f}", _progress);
}

void CheckPlayerState::Enter()
{
    StopClip();
    Say(Phrases().WantCheckPlayerTask());
}

void CheckPlayerState::Update(float deltaTime)
{
    _delay += deltaTime;
    _progress = _delay * ProgressPerSecond;
    // During the warning the NPC may still be on an earlier way, with doors to open.
    const bool isStanding = HasArrived(deltaTime);
    if (_delay < WarningSeconds)
        return;
    if (!std::exchange(_hasMovePoint, true))
        SetOff();
    else if (isStanding)
        Judge();
}

void CheckPlayerState::SetOff()
{
    if (const auto* task = _context.PlayerTaskHandler.PlayerTask())
        WalkTo(task->NpcCheckPosition().Position());
    else
        // With no chore to look in on, the NPC comes looking for the player.
        Pda.Push<PatrolState>();
}

void CheckPlayerState::Judge()
{
    if (Pda.IsPlayerOnTask()) {
        Say(Phrases().PlayerPerformTask());
        Pda.Reset();
    } else {
        Say(Phrases().PlayerNotPerformTask());
        Pda.Push<PatrolState>();
    }
}

} // namespace CodeBase::NpcBehaviour::States
