/*
 * Switches the hint button, the special-reward button, the hint's words and the ad prompt, and
 * reports the player's answer to the prompt. Accepting raises OnShowHint, and further presses are
 * dropped until ShowHint or RearmRequest allows a new request.
 */
#include "CodeBase/Hud/HintView.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace CodeBase::Hud {

void HintView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("showHintBtn", showHintBtn)
        .Required("hintBtnParent", hintBtnParent)
        .Required("specialRewardBtn", specialRewardBtn)
        .Required("hintPanel", hintPanel)
        .Optional("hintText", hintText)
        .Optional("placeText", placeText)
        .Required("acceptHintPanel", acceptHintPanel)
        .Required("showAdsBtn", showAdsBtn)
        .Required("closeAcceptPanelBtn", closeAcceptPanelBtn)
        .Callable("ShowAcceptPanel", this, &HintView::ShowAcceptPanel)
        .Callable("HideAcceptPanel", this, &HintView::HideAcceptPanel);
}

void HintView::OnCreate()
{
    showAdsBtn->OnClick.Subscribe(this, &HintView::RequestHint);
    closeAcceptPanelBtn->OnClick.Subscribe(this, [this] { OnRejectHint(); });
    HideHint();
}

void HintView::Hide()
{
    UiPanel::Hide();
    // The prompt lies outside this panel's object, so hiding the panel would leave it open.
    HideAcceptPanel();
}

void HintView::RequestHint()
{
    // The exchange returns the old value: the first press gets false and raises the event, a
    // second gets true and does nothing.
    if (!std::exchange(_hintRequested, true))
        OnShowHint();
}

void HintView::ShowHint(std::string_view text, std::string_view place)
{
    // A marker alone can be a thin thing far off; the words say what it is for.
    if (hintText && !text.empty()) {
        hintText->SetText(text);
        if (placeText) {
            placeText->SetText(place);
            // Without a place its line is switched off, so nothing of an earlier hint stays
            // beneath the new words.
            placeText->Object().SetActive(!place.empty());
        }
        hintPanel->SetActive(true);
    }
    // Runs even when no words were shown, since the marker alone also answers the request.
    RearmRequest();
}

void HintView::HideHint()
{
    hintPanel->SetActive(false);
}

void HintView::ShowHintBtn()
{
    showHintBtn->Object().SetActive(true);
}

void HintView::HideHintBtn()
{
    showHintBtn->Object().SetActive(false);
}

void HintView::ShowSpecialRewardBtn()
{
    OfferSpecialReward(true);
}

void HintView::HideSpecialRewardBtn()
{
    OfferSpecialReward(false);
}

void HintView::OfferSpecialReward(bool offered)
{
    // Switches the parent, not the button, so what ShowHintBtn or HideHintBtn last set is kept for
    // when the parent returns.
    hintBtnParent->SetActive(!offered);
    specialRewardBtn->Object().SetActive(offered);
    // An open prompt was for the reward that has just gone.
    HideAcceptPanel();
}

void HintView::ShowAcceptPanel()
{
    acceptHintPanel->SetActive(true);
}

void HintView::HideAcceptPanel()
{
    acceptHintPanel->SetActive(false);
}

} // namespace CodeBase::Hud
