#include "CodeBase/Cutscene/CutsceneStarter.h"

#include "Engine/Timeline/Director.h"

namespace CodeBase::Cutscene {

void CutsceneStarter::Describe(Engine::Fields& fields)
{
    fields.Required("director", director, Engine::Sibling)
        .Optional("tableEntryReference", tableEntryReference)
        .Optional("tableReference", tableReference)
        .Optional("onCutsceneStart", onCutsceneStart)
        .Optional("_localizedTimeline", _localizedTimeline)
        .Callable("Play", this, &CutsceneStarter::Play)
        .Rule("_localizedTimeline", [this](const Engine::Fields::Complain& complain) { CheckTimeline(complain); });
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
    OnCutsceneStarted();
    onCutsceneStart();
}

void CutsceneStarter::OnStopped()
{
    OnCutsceneEnded();
}

LocalizedTimeline CutsceneStarter::ChosenTimeline() const
{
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
