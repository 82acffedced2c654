/*
 * Describes a line's texts after the base clip's fields and hands them to each new behaviour.
 */
#include "CodeBase/Cutscene/TimelineExtension/SubtitlesAsset.h"

namespace CodeBase::Cutscene::TimelineExtension {

void SubtitlesAsset::Describe(Engine::Fields& fields)
{
    TimelineClip::Describe(fields);
    fields.Required("subtitle", subtitle).Optional("speaker", speaker);
}

std::unique_ptr<Engine::ClipBehaviour> SubtitlesAsset::CreateBehaviour(Engine::Director&, Engine::SceneObject*) const
{
    // Starts as a copy of the template; the texts set next replace the template's own.
    auto behaviour = std::make_unique<SubtitlesBehaviour>(behaviourTemplate);
    behaviour->subtitle = subtitle;
    behaviour->speaker = speaker;
    return behaviour;
}

} // namespace CodeBase::Cutscene::TimelineExtension
