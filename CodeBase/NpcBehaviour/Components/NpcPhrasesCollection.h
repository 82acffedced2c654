/*
 * Holds an NPC's spoken lines, one list for each occasion, filled through the field description.
 * The getters differ only in the list that they hand to one shared random pick, so nothing is
 * remembered between calls and the same line may come twice in a row.
 */
#pragma once

#include "Engine/Assets/Fields.h"
#include "Engine/Localization/LocalizedString.h"

namespace CodeBase::NpcBehaviour::Components {

/// What an NPC says on each occasion. Every getter picks a line at random; from an empty list, the empty line.
class NpcPhrasesCollection {
public:
    void Describe(Engine::Fields& fields);

    Engine::LocalizedString CaughtPlayer() const { return Pick(caughtPlayer); }
    Engine::LocalizedString WantCheckPlayerTask() const { return Pick(wantCheckPlayerTask); }
    Engine::LocalizedString PlayerPerformTask() const { return Pick(playerPerformTask); }
    Engine::LocalizedString PlayerNotPerformTask() const { return Pick(playerNotPerformTask); }
    Engine::LocalizedString NeedPatrolHelp() const { return Pick(needPatrolHelp); }
    Engine::LocalizedString EndPatrol() const { return Pick(endPatrol); }
    Engine::LocalizedString SpottedPlayer() const { return Pick(spottedPlayer); }

private:
    using Phrases = std::vector<Engine::LocalizedString>;

    // Returns by value, so a caller may keep the line without depending on the list.
    static Engine::LocalizedString Pick(const Phrases& phrases);

    Phrases caughtPlayer;
    Phrases wantCheckPlayerTask;
    Phrases playerPerformTask;
    Phrases playerNotPerformTask;
    Phrases needPatrolHelp;
    Phrases endPatrol;
    Phrases spottedPlayer;
};

} // namespace CodeBase::NpcBehaviour::Components
