#pragma once

#include "CodeBase/Cutscene/TimelineExtension/SubtitlesBehaviour.h"

namespace CodeBase::Cutscene::TimelineExtension {

/// One line on a subtitle track.
class SubtitlesAsset : public Engine::TimelineClip {
public:
    void Describe(Engine::Fields& fields);

private:
    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour(Engine::Director&, Engine::SceneObject*) const override;

    SubtitlesBehaviour behaviourTemplate;
    Engine::LocalizedString subtitle;
    /// Who says the line; a narrator's line names nobody.
    Engine::LocalizedString speaker;
};

} // namespace CodeBase::Cutscene::TimelineExtension
