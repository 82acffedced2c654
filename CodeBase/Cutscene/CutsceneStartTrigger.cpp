/*
 * Adds up step time while a collider with the player's tag overlaps the volume and calls Play once
 * the sum reaches timeToStart; leaving the volume clears the sum.
 */
#include "CodeBase/Cutscene/CutsceneStartTrigger.h"

#include "Engine/Core/Clock.h"
#include "Engine/Physics/Collider.h"

namespace CodeBase::Cutscene {
namespace {

bool IsPlayer(const Engine::Collider& collider)
{
    return collider.Object().HasTag("Player");
}

} // namespace

void CutsceneStartTrigger::Describe(Engine::Fields& fields)
{
    fields.Required("cutsceneStarter", cutsceneStarter).Optional("timeToStart", timeToStart);
}

void CutsceneStartTrigger::OnOverlapEachStep(Engine::Collider& other)
{
    if (_isTriggered || !IsPlayer(other))
        return;
    _currentTime += Engine::Time::Delta();
    // With the default of 5 and steps of 0.02 seconds, about 250 overlapping steps pass first.
    if (_currentTime < timeToStart)
        return;
    // Set before Play, so that nothing Play sets off can start it again.
    _isTriggered = true;
    _currentTime = 0;
    cutsceneStarter->Play();
}

void CutsceneStartTrigger::OnOverlapEnd(Engine::Collider& other)
{
    if (IsPlayer(other))
        _currentTime = 0;
}

} // namespace CodeBase::Cutscene
