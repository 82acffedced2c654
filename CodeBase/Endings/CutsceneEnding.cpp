/*
 * Follows its cutscene through two events of the starter beside it: the start shows the cutscene's
 * overlay and calls HideHud, and the stop calls End.
 */
#include "CodeBase/Endings/CutsceneEnding.h"

namespace CodeBase::Endings {

void CutsceneEnding::Describe(Engine::Fields& fields)
{
    Ending::Describe(fields);
    fields.Required("cutsceneStarter", cutsceneStarter, Engine::Sibling).Required("cutseneHud", cutseneHud);
}

void CutsceneEnding::OnCreate()
{
    cutsceneStarter->OnCutsceneEnded.Subscribe(this, &CutsceneEnding::CutsceneEnd);
    cutsceneStarter->OnCutsceneStarted.Subscribe(this, &CutsceneEnding::CutsceneStarted);
}

void CutsceneEnding::CutsceneStarted()
{
    cutseneHud->SetActive(true);
    HideHud();
}

} // namespace CodeBase::Endings
