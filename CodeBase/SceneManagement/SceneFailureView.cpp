/*
 * Shows a fault in one of two forms, picked by `canGoBack`: one title and button for going back,
 * another for quitting. Clicks and the cancel input both end in `OnBack` or `OnQuit`, to which
 * `SceneLoadService` subscribes.
 */
#include "CodeBase/SceneManagement/SceneFailureView.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"

namespace CodeBase::SceneManagement {

void SceneFailureView::ShowFault(std::string_view faultText, bool canGoBack)
{
    fault->SetText(faultText);
    levelFailed->SetActive(canGoBack);
    gameFailed->SetActive(!canGoBack);
    backButton->Object().SetActive(canGoBack);
    quitButton->Object().SetActive(!canGoBack);
    UiPanel::Show();
    // Someone who steers with keys or a gamepad lands on the one way out.
    Engine::UiSystem::Current().Prefer(canGoBack ? *backButton : *quitButton);
}

void SceneFailureView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("levelFailed", levelFailed)
        .Required("gameFailed", gameFailed)
        .Required("fault", fault)
        .Required("backButton", backButton)
        .Required("quitButton", quitButton);
}

void SceneFailureView::OnCreate()
{
    backButton->OnClick.Subscribe(this, [this] { OnBack(); });
    quitButton->OnClick.Subscribe(this, [this] { OnQuit(); });
    // Escape is what a stuck player tries first.
    Engine::UiSystem::Current().OnCancel.Subscribe(this, &SceneFailureView::Cancel);
    // Hidden until `ShowFault`; `LoadingScreen` takes a shown view to mean that a failure is
    // already up.
    Hide();
}

void SceneFailureView::Cancel()
{
    // The cancel event belongs to the whole UI, so it also arrives while this view is hidden.
    if (!Object().IsActiveInHierarchy())
        return;
    // `ShowFault` leaves just one button active, and that tells which way out applies.
    if (backButton->Object().IsActive())
        OnBack();
    else
        OnQuit();
}

} // namespace CodeBase::SceneManagement
