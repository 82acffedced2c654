/*
 * Answers trigger overlaps: anything whose object lacks the Player tag is ignored, and for the
 * player the decoy is told to draw attention before the clip plays once on the sibling source.
 */
#include "CodeBase/Gameplay/Interactive/Components/ParrotNpcDecoyActivator.h"

#include "Engine/Physics/Collider.h"

namespace CodeBase::Gameplay::Interactive::Components {

void ParrotNpcDecoyActivator::Describe(Engine::Fields& fields)
{
    fields.Required("npcDecoy", npcDecoy, Engine::Sibling)
        .Required("source", source, Engine::Sibling)
        .Required("clip", clip);
}

void ParrotNpcDecoyActivator::OnOverlapBegin(Engine::Collider& other)
{
    if (!other.Object().HasTag("Player"))
        return;
    npcDecoy->DrawAttention(nullptr);
    source->PlayOneShot(clip);
}

} // namespace CodeBase::Gameplay::Interactive::Components
