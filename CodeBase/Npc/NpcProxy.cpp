/*
 * Binds the parts of an NPC that other features reach through its proxy and sets the conditions
 * its data has to meet. The getters hand out most of these parts by reference without a check, so
 * the requirements stated here are what they rest on.
 */
#include "CodeBase/Npc/NpcProxy.h"

#include "CodeBase/Npc/NpcAnimator.h"
#include "CodeBase/Npc/NpcPointOfInterest.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace CodeBase::Npc {

void NpcProxy::Describe(Engine::Fields& fields)
{
    // With Engine::Sibling, the animator and the agent are looked for on the NPC's own object. The
    // rule on the main point asks MainPoint(), which returns a null pointer instead of
    // dereferencing, so the check can run on a missing point. NotEmpty on the two lists leaves
    // code that picks a random point at least one entry to choose from.
    fields.Required("npcAnimator", npcAnimator, Engine::Sibling)
        .Required("agent", agent, Engine::Sibling)
        .About("what walks him. The act's `npcWalkSpeed` and `npcSprintSpeed` replace the agent's own `speed`")
        .Optional("mainPoint", mainPoint)
        .Rule("mainPoint", "is missing", [this] { return MainPoint() != nullptr; })
        .About("where he works when nothing else is going on, and where he goes back to after a catch or a search")
        .NotEmpty("npcPointOfInterest", npcPointOfInterest)
        .About("his other places of work: whenever the main point's `duration` runs out, he goes to a random one of "
               "them for a spell")
        .NotEmpty("patrolPoints", patrolPoints)
        .About("walked only when he searches: after a chore check finds the player away from the chore, at a check "
               "in a level with no chore (each `playerCheckInterval`, one idle NPC at random), after he has "
               "checked a disturbed object, and after he has lost the player in a chase and looked about. He walks "
               "them from the first to the last and round again for the act's `patrolTime`. Then, if the act has "
               "`patrolHasStageTwo`, every NPC searches for `patrolPhaseTwoTime` more, each from a random point of "
               "his list; otherwise he goes back to work")
        .Required("head", head);
}

} // namespace CodeBase::Npc
