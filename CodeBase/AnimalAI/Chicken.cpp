#include "CodeBase/AnimalAI/Chicken.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace CodeBase::AnimalAI {

void Chicken::Describe(Engine::Fields& fields)
{
    fields.Optional("speed", speed)
        .Optional("waitTime", waitTime)
        .Required("agent", agent, Engine::Sibling)
        .Required("animator", animator, Engine::Sibling)
        .NotEmpty("waypoints", waypoints)
        .Optional("animatorSpeedParam", animatorSpeedParam);
}

void Chicken::OnStart()
{
    agent->SetSpeed(speed);
    SetOff();
}

void Chicken::OnUpdate()
{
    if (_isWaiting) {
        _waitTimer -= Engine::Time::Delta();
        _isWaiting = _waitTimer > 0;
        if (!_isWaiting)
            SetOff();
    } else if (agent->HasArrived()) {
        _isWaiting = true;
        _waitTimer = waitTime;
    }
    animator->SetFloat(animatorSpeedParam, _isWaiting ? 0 : glm::length(agent->Velocity()));
}

void Chicken::SetOff()
{
    if (!waypoints.empty())
        agent->SetDestination(waypoints[Engine::Random::Index(waypoints.size())]->Position());
}

} // namespace CodeBase::AnimalAI
