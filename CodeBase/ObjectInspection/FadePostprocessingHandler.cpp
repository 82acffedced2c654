/*
 * Blends a post-processing volume in or out over several frames, and leaves it enabled only after
 * fading in.
 */
#include "CodeBase/ObjectInspection/FadePostprocessingHandler.h"

#include "Engine/Core/Clock.h"
#include "Engine/Rendering/PostVolume.h"

namespace CodeBase::ObjectInspection {
namespace {

constexpr float LongestFade = 60;

} // namespace

void FadePostprocessingHandler::Show()
{
    // Enabled first, since Fade sets the state only at its end and the blend would not be seen.
    volume->SetEnabled(true);
    Fade(0, 1, true);
}

void FadePostprocessingHandler::Describe(Engine::Fields& fields)
{
    fields.Required("volume", volume, Engine::Sibling).Ranged("fadeTime", fadeTime, 0, LongestFade);
}

Engine::Task<> FadePostprocessingHandler::Fade(float start, float end, bool state)
{
    // Restarting the source cancels the token of a fade still under way.
    const Engine::CancellationToken fade = _fade.Restart();
    for (float time = 0; time <= fadeTime;) {
        co_await Engine::NextFrame();
        // Checked after the wait, as another fade may have begun meanwhile. Leaving here keeps an
        // overtaken Hide from switching off the volume that Show needs.
        if (fade.IsCancelled())
            co_return;
        time += Engine::Time::Delta();
        // With a fade time of 0 the loop still runs once, and this test avoids the division by
        // zero.
        volume->SetWeight(fadeTime > 0 ? Engine::Lerp(start, end, time / fadeTime) : end);
    }
    // The last frame seldom lands exactly on the fade time, so the final weight is set outright.
    volume->SetWeight(end);
    volume->SetEnabled(state);
}

} // namespace CodeBase::ObjectInspection
