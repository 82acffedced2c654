#pragma once

#include "CodeBase/NpcBehaviour/States/PatrolWalkState.h"

namespace CodeBase::NpcBehaviour::States {

/// Patrols with all the others, from a random point on, until the director's countdown resets them.
class EnhancedPatrolState : public PatrolWalkState {
public:
    explicit EnhancedPatrolState(PushDownAutomata& pda);
};

} // namespace CodeBase::NpcBehaviour::States
