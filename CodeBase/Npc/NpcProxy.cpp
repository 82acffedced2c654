#include "CodeBase/Npc/NpcProxy.h"

#include "CodeBase/Npc/NpcAnimator.h"
#include "CodeBase/Npc/NpcPointOfInterest.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace CodeBase::Npc {

void NpcProxy::Describe(Engine::Fields& fields)
{
    fields.Required("npcAnimator", npcAnimator, Engine::Sibling)
        .Required("agent", agent, Engine::Sibling)
        .Optional("mainPoint", mainPoint)
        .Rule("mainPoint", "is missing", [this] { return MainPoint() != nullptr; })
        .NotEmpty("npcPointOfInterest", npcPointOfInterest)
        .NotEmpty("patrolPoints", patrolPoints)
        .Required("head", head);
}

} // namespace CodeBase::Npc
