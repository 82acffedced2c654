/*
 * Walks the patrol points until the time is up, then either asks for the enhanced patrol or says
 * that it gives up and resets.
 */
#include "CodeBase/NpcBehaviour/States/PatrolState.h"

#include "Engine/Navigation/NavigationAgent.h"

namespace CodeBase::NpcBehaviour::States {

// Walk adds one before it uses the index, so -1 makes the first point number 0.
PatrolState::PatrolState(PushDownAutomata& pda) : PatrolWalkState(pda, -1, pda.Context().DifficultyConfig.PatrolTime())
{
}

void PatrolState::Enter()
{
    StopClip();
    // A pursuit covered by this patrol has not run its Exit, so the sprint speed would otherwise
    // remain.
    Agent().SetSpeed(_context.DifficultyConfig.NpcWalkSpeed());
}

void PatrolState::Update(float deltaTime)
{
    if (SpendTime(deltaTime)) {
        Walk(deltaTime);
    } else if (_context.DifficultyConfig.PatrolHasStageTwo()) {
        Say(Phrases().NeedPatrolHelp());
        _context.OnNeedEnhancedPatrol();
    } else {
        Say(Phrases().EndPatrol());
        Pda.Reset();
    }
}

} // namespace CodeBase::NpcBehaviour::States
