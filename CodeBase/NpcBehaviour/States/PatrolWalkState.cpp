#include "CodeBase/NpcBehaviour/States/PatrolWalkState.h"

#include <fmt/core.h>

namespace CodeBase::NpcBehaviour::States {

PatrolWalkState::PatrolWalkState(PushDownAutomata& pda, int patrolPointIndex, float duration)
    : State(pda), _patrolPointIndex(patrolPointIndex), _duration(duration)
{
}

std::string PatrolWalkState::Status() const
{
    return fmt::format("{:.1f}", _patrolTime / _duration);
}

void PatrolWalkState::Update(float deltaTime)
{
    SpendTime(deltaTime);
    Walk(deltaTime);
}

bool PatrolWalkState::SpendTime(float deltaTime)
{
    _patrolTime += deltaTime;
    return _patrolTime <= _duration;
}

void PatrolWalkState::Walk(float deltaTime)
{
    const auto& points = _context.NpcProxy.PatrolPoints();
    if (_needNewPatrolPoint && !points.empty()) {
        _patrolPointIndex = (_patrolPointIndex + 1) % static_cast<int>(points.size());
        WalkTo(points[_patrolPointIndex]->Position());
    }
    _needNewPatrolPoint = HasArrived(deltaTime);
}

} // namespace CodeBase::NpcBehaviour::States
