/*
 * Reports the player's answer through OnUserChoice, true from one button and false from the other.
 * Show hides the declining button before the panel appears, and a routine reveals it after
 * NoButtonDelay, so at first only accepting is on offer.
 */
#include "CodeBase/Hud/AdditionalLifeView.h"

#include "Engine/UI/Button.h"

namespace CodeBase::Hud {
namespace {

constexpr float NoButtonDelay = 2;

} // namespace

void AdditionalLifeView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("getLifeBtn", getLifeBtn).Required("noBtn", noBtn);
}

void AdditionalLifeView::OnCreate()
{
    getLifeBtn->OnClick.Subscribe(this, [this] { OnUserChoice(true); });
    noBtn->OnClick.Subscribe(this, [this] { OnUserChoice(false); });
}

void AdditionalLifeView::Show()
{
    noBtn->Object().SetActive(false);
    UiPanel::Show();
    RevealNoButton();
}

Engine::Routine AdditionalLifeView::RevealNoButton()
{
    co_await Engine::Seconds(NoButtonDelay);
    noBtn->Object().SetActive(true);
}

} // namespace CodeBase::Hud
