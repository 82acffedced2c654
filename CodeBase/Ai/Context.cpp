/*
 * Binds the references that a creature's actions share and demands at least one waypoint.
 */
#include "CodeBase/Ai/Context.h"

#include "CodeBase/Ai/Brain.h"
#include "CodeBase/Ai/PlayerSensor.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace CodeBase::Ai {

void Context::Describe(Engine::Fields& fields)
{
    // The transform is optional in data but Escape dereferences it unchecked, so it relies on the
    // Self default.
    fields.Optional("brain", brain, Engine::Sibling)
        .Required("agent", agent, Engine::Sibling)
        .Optional("agentTransform", agentTransform, Engine::Self)
        .Required("playerSensor", playerSensor, Engine::Sibling)
        .NotEmpty("waypoints", waypoints)
        .Required("animator", animator, Engine::Sibling);
}

} // namespace CodeBase::Ai
