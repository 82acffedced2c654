#include "CodeBase/Ai/Actions/Patrol.h"

#include "CodeBase/Ai/Context.h"
#include "CodeBase/Utility/Extensions/ListExtension.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace CodeBase::Ai::Actions {

void Patrol::Describe(Engine::Fields& fields)
{
    AiAction::Describe(fields);
    fields.Optional("weight", weight).Optional("speed", speed).Optional("waitTime", waitTime);
}

void Patrol::Enter(const Context& context)
{
    context.agent->SetSpeed(speed);
}

void Patrol::Execute(const Context& context, float deltaTime)
{
    Engine::NavigationAgent& agent = *context.agent;
    if (_isWaiting) {
        _waitTimer -= deltaTime;
        _isWaiting = _waitTimer > 0;
        if (!_isWaiting && !context.waypoints.empty())
            agent.SetDestination(Utility::ListExtension::RandomItem(context.waypoints)->Position());
    } else if (agent.HasArrived()) {
        _isWaiting = true;
        _waitTimer = waitTime;
    }
    // Also while waiting: a flight may have interrupted the wait, and ends at a run.
    context.ShowSpeed(glm::length(agent.Velocity()));
}

} // namespace CodeBase::Ai::Actions
