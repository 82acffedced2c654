/*
 * Alternates between walking to a random waypoint and resting there: arrival starts the timer, and
 * its end picks the next waypoint. Enter leaves the wait state alone, so an interrupted rest
 * resumes with the time it had left.
 */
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
    AiAction::Enter(context);
    _waypoints = context.waypoints;
    _agent->SetSpeed(speed);
}

void Patrol::Execute(const Context&, float deltaTime)
{
    if (_isWaiting) {
        _waitTimer -= deltaTime;
        _isWaiting = _waitTimer > 0;
        if (!_isWaiting)
            SetOff();
    } else if (_agent->HasArrived()) {
        // SetOff is not called here, so even a waitTime of 0 rests until the next tick.
        _isWaiting = true;
        _waitTimer = waitTime;
    }
    // Also while waiting: a flight may have interrupted the wait, and ends at a run.
    ShowSpeed();
}

void Patrol::SetOff()
{
    // RandomItem needs something to choose from.
    if (_waypoints.empty())
        return;
    _waypoint = Utility::ListExtension::RandomItem(_waypoints);
    _agent->SetDestination(_waypoint->Position());
}

} // namespace CodeBase::Ai::Actions
