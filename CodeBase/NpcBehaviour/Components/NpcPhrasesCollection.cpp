/*
 * Binds the seven lists of lines to their field names and draws one line at random from the list
 * it is given.
 */
#include "CodeBase/NpcBehaviour/Components/NpcPhrasesCollection.h"

#include "Engine/Core/Random.h"

namespace CodeBase::NpcBehaviour::Components {

void NpcPhrasesCollection::Describe(Engine::Fields& fields)
{
    fields.NotEmpty("caughtPlayer", caughtPlayer)
        .NotEmpty("wantCheckPlayerTask", wantCheckPlayerTask)
        .NotEmpty("playerPerformTask", playerPerformTask)
        .NotEmpty("playerNotPerformTask", playerNotPerformTask)
        .NotEmpty("needPatrolHelp", needPatrolHelp)
        .NotEmpty("endPatrol", endPatrol)
        .NotEmpty("spottedPlayer", spottedPlayer);
}

Engine::LocalizedString NpcPhrasesCollection::Pick(const Phrases& phrases)
{
    // The empty case is settled first, because a list without entries has no valid index to draw.
    return phrases.empty() ? Engine::LocalizedString() : phrases[Engine::Random::Index(phrases.size())];
}

} // namespace CodeBase::NpcBehaviour::Components
