/*
 * Sends the raw texts to the HUD at each call; a null object or one without a CutsceneHud is
 * skipped.
 */
#include "CodeBase/Cutscene/TimelineExtension/SubtitlesBehaviour.h"

#include "CodeBase/Cutscene/UI/CutsceneHud.h"

namespace CodeBase::Cutscene::TimelineExtension {

void SubtitlesBehaviour::ProcessFrame(Engine::SceneObject* bound)
{
    if (auto* hud = bound ? bound->Get<UI::CutsceneHud>() : nullptr)
        hud->SetSubtitle(subtitle.RawText(), speaker.RawText());
}

} // namespace CodeBase::Cutscene::TimelineExtension
