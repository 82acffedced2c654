/*
 * Moves a hen between random waypoints with a rest at each, and feeds its pace to the animator. It
 * drives itself from the component's start and update calls, with no brain or scoring.
 */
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
    if (isWaiting) {
        waitTimer -= Engine::Time::Delta();
        // With waitTime 2 and frames of 0.5 seconds, the fourth waiting update ends the rest and
        // sets off at once.
        isWaiting = waitTimer > 0;
        if (!isWaiting)
            SetOff();
    } else if (agent->HasArrived()) {
        isWaiting = true;
        waitTimer = waitTime;
    }
    // Forced to 0 during a rest, whatever velocity the agent still has.
    animator->SetFloat(animatorSpeedParam, isWaiting ? 0 : glm::length(agent->Velocity()));
}

void Chicken::SetOff()
{
    if (waypoints.empty())
        return;
    currentTarget = waypoints[Engine::Random::Index(waypoints.size())];
    agent->SetDestination(currentTarget->Position());
}

} // namespace CodeBase::AnimalAI
