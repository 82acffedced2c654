#pragma once

#include "CodeBase/Cutscene/TimelineExtension/SubtitlesAsset.h"
#include "CodeBase/Cutscene/UI/CutsceneHud.h"

namespace CodeBase::Cutscene::TimelineExtension {

/// A timeline track of lines for a `CutsceneHud`.
class SubtitleTrack : public Engine::TrackOf<SubtitlesAsset> {
    bool Accepts(const Engine::SceneObject& bound) const override { return bound.Get<UI::CutsceneHud>() != nullptr; }
};

} // namespace CodeBase::Cutscene::TimelineExtension
