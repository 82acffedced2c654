#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Timeline/Track.h"

namespace CodeBase::Cutscene::TimelineExtension {

/// Writes a line into the bound `CutsceneHud`. Nothing clears it: it stays until the next line.
class SubtitlesBehaviour : public Engine::ClipBehaviour {
public:
    void ProcessFrame(Engine::SceneObject* bound) override;

    Engine::LocalizedString subtitle;
    Engine::LocalizedString speaker;
};

} // namespace CodeBase::Cutscene::TimelineExtension
