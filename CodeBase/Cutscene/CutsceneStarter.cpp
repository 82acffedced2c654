/*
 * Settles which timeline to play, plays it and turns the director's stop into an event. OnCreate
 * folds the two ways of naming a timeline into _localizedTimeline, so Play depends on it having
 * run. The rules in Describe do not, because CheckTimeline asks ChosenTimeline itself.
 */
#include "CodeBase/Cutscene/CutsceneStarter.h"

#include "Engine/Localization/AssetTable.h"
#include "Engine/Localization/Tables.h"
#include "Engine/Timeline/Director.h"

#include <fmt/format.h>

namespace CodeBase::Cutscene {

void CutsceneStarter::Describe(Engine::Fields& fields)
{
    fields.Required("director", director, Engine::Sibling)
        .Optional("tableEntryReference", tableEntryReference)
        .Optional("tableReference", tableReference)
        .Optional("onCutsceneStart", onCutsceneStart)
        .Optional("_localizedTimeline", _localizedTimeline)
        .Callable("Play", this, &CutsceneStarter::Play);

    // Each fault under the field that the data wrote: the reference, or else the table and entry that stand in.
    const auto check = [this](const Engine::Fields::Complain& complain) { CheckTimeline(complain); };
    if (_localizedTimeline || (tableReference.empty() && tableEntryReference.empty())) {
        fields.Rule("_localizedTimeline", check);
    } else {
        fields.Rule("tableReference", [this](const Engine::Fields::Complain& complain) {
            if (!Engine::FindTable<Engine::AssetTable>(tableReference))
                complain(fmt::format("no table \"{}\"", tableReference));
        });
        // With the table missing this rule stays silent, since the rule above complains of that;
        // the bindings are checked only when both table and entry are found.
        fields.Rule("tableEntryReference", [this, check](const Engine::Fields::Complain& complain) {
            const auto table = Engine::FindTable<Engine::AssetTable>(tableReference);
            if (table && !table->Find(tableEntryReference))
                complain(fmt::format("the table \"{}\" has no entry \"{}\"", tableReference, tableEntryReference));
            else if (table)
                check(complain);
        });
    }
}

void CutsceneStarter::OnCreate()
{
    _localizedTimeline = ChosenTimeline();
    director->OnStopped.Subscribe(this, &CutsceneStarter::OnStopped);
}

void CutsceneStarter::Play()
{
    timelineAsset = _localizedTimeline.Load();
    director->PlayTimeline(timelineAsset);
    // Subscribers in code hear of the start before the actions set in data, and both after the
    // director has been told to play.
    OnCutsceneStarted();
    onCutsceneStart();
}

void CutsceneStarter::OnStopped()
{
    // Carries no reason, so a subscriber cannot tell from it whether the timeline ran out or was
    // broken off.
    OnCutsceneEnded();
}

LocalizedTimeline CutsceneStarter::ChosenTimeline() const
{
    // _localizedTimeline wins even if the table pair is filled in as well.
    return _localizedTimeline ? _localizedTimeline : LocalizedTimeline(tableReference, tableEntryReference);
}

void CutsceneStarter::CheckTimeline(const Engine::Fields::Complain& complain) const
{
    if (const auto timeline = ChosenTimeline().Load())
        director->CheckBindings(*timeline, complain);
    else
        complain("names no timeline, and neither do \"tableReference\" and \"tableEntryReference\"");
}

} // namespace CodeBase::Cutscene
