/*
 * Starts a sibling director, from code or from data, and turns its stop into an event that carries
 * this handler.
 */
#include "CodeBase/Timeline/CutsceneHandler.h"

#include "Engine/Timeline/Director.h"

namespace CodeBase::Timeline {

void CutsceneHandler::Describe(Engine::Fields& fields)
{
    fields.Required("playableDirector", playableDirector, Engine::Sibling)
        .Callable("StartCutscene", this, &CutsceneHandler::StartCutscene);
}

void CutsceneHandler::OnCreate()
{
    // The end is taken from the director itself, not from `StartCutscene`, so it is also reported
    // for playback begun elsewhere.
    playableDirector->OnStopped.Subscribe(this, &CutsceneHandler::End);
}

void CutsceneHandler::StartCutscene()
{
    playableDirector->Play();
    OnCutsceneStarted(*this);
}

void CutsceneHandler::End()
{
    OnCutsceneEnded(*this);
}

} // namespace CodeBase::Timeline
