/*
 * Counts the patrol's time and leads the NPC from point to point, each arrival asking for the next
 * point in the following update.
 */
#include "CodeBase/NpcBehaviour/States/PatrolWalkState.h"

#include <fmt/core.h>

namespace CodeBase::NpcBehaviour::States {

PatrolWalkState::PatrolWalkState(PushDownAutomata& pda, int patrolPointIndex, float duration)
    : State(pda), _patrolPointIndex(patrolPointIndex), _duration(duration)
{
}

std::string PatrolWalkState::Status() const
{
    return fmt::format("{:.1f}", _progress);
}

void PatrolWalkState::Update(float deltaTime)
{
    SpendTime(deltaTime);
    Walk(deltaTime);
}

bool PatrolWalkState::SpendTime(float deltaTime)
{
    _patrolTime += deltaTime;
    _progress = _patrolTime / _duration;
    // With a duration of 20, a time of exactly 20 still counts as on patrol; anything above ends
    // it.
    return _patrolTime <= _duration;
}

void PatrolWalkState::Walk(float deltaTime)
{
    if (_needNewPatrolPoint && !_patrolPoints.empty()) {
        // Wraps round at the end: with three points, index 2 is followed by (2 + 1) % 3 = 0.
        _patrolPointIndex = (_patrolPointIndex + 1) % static_cast<int>(_patrolPoints.size());
        _point = _patrolPoints[_patrolPointIndex];
        WalkTo(_point->Position());
    }
    // The flag starts out false, so an earlier way is finished before the first patrol point is
    // chosen.
    _needNewPatrolPoint = HasArrived(deltaTime);
}

} // namespace CodeBase::NpcBehaviour::States
