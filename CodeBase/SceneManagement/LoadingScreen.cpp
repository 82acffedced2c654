#include "CodeBase/SceneManagement/LoadingScreen.h"

#include "CodeBase/SceneManagement/SceneFailureView.h"
#include "Engine/Core/Clock.h"
#include "Engine/UI/CanvasGroup.h"

namespace CodeBase::SceneManagement {

Engine::Task<> LoadingScreen::Show()
{
    // After a failure the overlay is up already, and only the fault goes.
    if (failureView && failureView->IsShown()) {
        failureView->Hide();
        co_return;
    }
    canvasGroup->SetTakesPointer(true);
    canvasGroup->Object().SetActive(true);
    co_await Fade(0, 1);
}

void LoadingScreen::ShowAtOnce()
{
    ++_latestFade;
    _isFading = false;
    canvasGroup->SetTakesPointer(true);
    canvasGroup->Object().SetActive(true);
    canvasGroup->SetAlpha(1);
}

void LoadingScreen::ShowFailure(std::string_view fault, bool canGoBack)
{
    ShowAtOnce();
    // What goes wrong after the first fault mostly follows from it.
    if (failureView && !failureView->IsShown())
        failureView->ShowFault(fault, canGoBack);
}

Engine::Task<> LoadingScreen::Hide()
{
    // What shows through the fading overlay is already there, and a player who sees it clicks it.
    canvasGroup->SetTakesPointer(false);
    if (co_await Fade(1, 0))
        canvasGroup->Object().SetActive(false);
}

void LoadingScreen::Describe(Engine::Fields& fields)
{
    fields.Required("canvasGroup", canvasGroup, Engine::Sibling)
        .Optional("duration", duration)
        .Optional("failureView", failureView);
}

void LoadingScreen::OnCreate()
{
    Object().KeepAcrossScenes();
}

Engine::Task<bool> LoadingScreen::Fade(float start, float end)
{
    // Taking over, or fading out what is not shown, must not make the overlay jump.
    if (std::exchange(_isFading, true) || !canvasGroup->Object().IsActive())
        start = canvasGroup->Alpha();

    const int fade = ++_latestFade;
    for (float counter = 0; counter < duration;) {
        co_await Engine::NextFrame();
        if (fade != _latestFade)
            co_return false;
        counter += Engine::Time::RealDelta();
        canvasGroup->SetAlpha(Engine::Lerp(start, end, counter / duration));
    }
    canvasGroup->SetAlpha(end);
    _isFading = false;
    co_return true;
}

} // namespace CodeBase::SceneManagement
