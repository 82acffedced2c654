/*
 * Animates a canvas group's alpha up, holds it and brings it down again; Show switches the object
 * on first and off last.
 */
#include "CodeBase/Gameplay/UI/FadeScreen.h"

#include "Engine/Core/Clock.h"
#include "Engine/UI/CanvasGroup.h"

#include <algorithm>

namespace CodeBase::Gameplay::UI {
namespace {

// Two fades and the hold add up to the whole: 5 seconds give 0.5, 4 and 0.5.
constexpr float FadeShare = 0.1f;
constexpr float HoldShare = 0.8f;

} // namespace

void FadeScreen::Describe(Engine::Fields& fields)
{
    fields.Required("canvasGroup", canvasGroup, Engine::Sibling).Callable("Show", this, &FadeScreen::Show);
}

Engine::Task<> FadeScreen::Show(float duration)
{
    Object().SetActive(true);
    co_await Fade(0, 1, FadeShare * duration);
    co_await Engine::Seconds(HoldShare * duration);
    co_await Fade(1, 0, FadeShare * duration);
    Object().SetActive(false);
}

Engine::Task<> FadeScreen::Fade(float from, float to, float seconds)
{
    canvasGroup->SetAlpha(from);
    for (float elapsed = 0; elapsed < seconds;) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::RealDelta();
        canvasGroup->SetAlpha(Engine::Lerp(from, to, std::clamp(elapsed / seconds, 0.0f, 1.0f)));
    }
    // Needed when seconds is 0: the loop is skipped, and with it the division.
    canvasGroup->SetAlpha(to);
}

} // namespace CodeBase::Gameplay::UI
