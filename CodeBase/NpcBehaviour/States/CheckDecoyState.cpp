/*
 * Sends the NPC to the decoy's inspection point with one of the decoy's phrases, and resets the
 * stack on arrival.
 */
#include "CodeBase/NpcBehaviour/States/CheckDecoyState.h"

namespace CodeBase::NpcBehaviour::States {

void CheckDecoyState::Enter()
{
    StopClip();
    SayOneOf(_decoy.Phrases());
    WalkTo(_decoy.InspectionTransform().Position());
}

void CheckDecoyState::Update(float deltaTime)
{
    if (HasArrived(deltaTime))
        Pda.Reset();
}

} // namespace CodeBase::NpcBehaviour::States
