/*
 * Counts a random pause down frame by frame, then moves the one particle emitter to a random point
 * and plays it with its sound.
 */
#include "CodeBase/Gameplay/CrowsEffect.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/ParticleEmitter.h"

void CrowsEffect::PlayFx()
{
    if (!_fxPlayPoints.empty()) {
        const int perch = Engine::Random::EffectsStream().Next(static_cast<int>(_fxPlayPoints.size()));
        _fxSystem->Object().SetPose(*_fxPlayPoints[static_cast<std::size_t>(perch)]);
        _fxSystem->Play();
        _fxSource->Play();
    }
    // Drawn even when there are no points, or OnUpdate would call PlayFx again every frame. A call
    // from outside restarts the pause too.
    DrawPause();
}

void CrowsEffect::Describe(Engine::Fields& fields)
{
    fields.Required("_playInterval", _playInterval)
        .Required("_fxSource", _fxSource)
        .Required("_fxSystem", _fxSystem)
        .NotEmpty("_fxPlayPoints", _fxPlayPoints)
        .Callable("PlayFx", this, &CrowsEffect::PlayFx);
}

void CrowsEffect::OnUpdate()
{
    if (_remainingTime <= 0)
        PlayFx();
    // After PlayFx this already shortens the new pause by the current frame.
    _remainingTime -= Engine::Time::Delta();
}

void CrowsEffect::DrawPause()
{
    _remainingTime = Engine::Random::EffectsStream().Range(_playInterval.x, _playInterval.y);
}
