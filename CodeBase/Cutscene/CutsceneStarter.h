/*
 * Offers Play and a pair of events around it, while the choice and the checks of the timeline stay
 * private.
 */
#pragma once

#include "CodeBase/Cutscene/LocalizedTimeline.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/DesignerEvent.h"

namespace Engine {
class Director;
}

namespace CodeBase::Cutscene {

/// Has a director play the selected language's timeline.
class CutsceneStarter : public Engine::Component {
public:
    Engine::Event<> OnCutsceneEnded;
    Engine::Event<> OnCutsceneStarted;

    void Play();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnStopped();
    LocalizedTimeline ChosenTimeline() const;
    void CheckTimeline(const Engine::Fields::Complain& complain) const;

    Engine::Ref<Engine::Director> director;
    Engine::AssetPtr<Engine::Timeline> timelineAsset;
    // This and tableReference name a timeline together; they count only while _localizedTimeline
    // is empty.
    std::string tableEntryReference;
    std::string tableReference;
    Engine::DesignerEvent onCutsceneStart;
    // After OnCreate this holds the chosen timeline, whichever fields named it.
    LocalizedTimeline _localizedTimeline;
};

} // namespace CodeBase::Cutscene
