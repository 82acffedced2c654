/*
 * Says its phrase when the tracked NPC enters, then switches its own object off.
 */
#include "CodeBase/Gameplay/Components/NpcTriggerPhrase.h"

#include "Engine/Physics/Collider.h"

namespace CodeBase::Gameplay::Components {

void NpcTriggerPhrase::Describe(Engine::Fields& fields)
{
    fields.Required("messageSender", messageSender).Required("phrase", phrase).Required("trackedNpc", trackedNpc);
}

void NpcTriggerPhrase::OnOverlapBegin(Engine::Collider& other)
{
    // Only a collider whose direct parent is the NPC's object counts, not one nested deeper.
    if (other.Object().Parent() != &trackedNpc->Object())
        return;
    messageSender->SaySinglePhrase(phrase);
    Object().SetActive(false);
}

} // namespace CodeBase::Gameplay::Components
