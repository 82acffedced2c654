/*
 * Starts the shared patrol walk at a random index. The walk steps on before it uses the index, so
 * with four points a draw of 3 leads to point 0.
 */
#include "CodeBase/NpcBehaviour/States/EnhancedPatrolState.h"

#include "Engine/Core/Random.h"

namespace CodeBase::NpcBehaviour::States {

EnhancedPatrolState::EnhancedPatrolState(PushDownAutomata& pda)
    : PatrolWalkState(pda, static_cast<int>(Engine::Random::Index(pda.Context().NpcProxy.PatrolPoints().size())),
                      pda.Context().DifficultyConfig.PatrolPhaseTwoTime())
{
}

} // namespace CodeBase::NpcBehaviour::States
