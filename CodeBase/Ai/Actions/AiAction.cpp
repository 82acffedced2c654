/*
 * Stores the entering creature's agent and animator, so ShowSpeed can feed the agent's speed to
 * the animation; Enter must come first.
 */
#include "CodeBase/Ai/Actions/AiAction.h"

#include "CodeBase/Ai/Context.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace CodeBase::Ai::Actions {

void AiAction::Enter(const Context& context)
{
    _agent = context.agent;
    _animator = context.animator;
}

void AiAction::ShowSpeed() const
{
    _animator->SetFloat("Speed", glm::length(_agent->Velocity()));
}

} // namespace CodeBase::Ai::Actions
