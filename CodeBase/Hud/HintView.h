#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace CodeBase::Hud {

/// The hint button, the special-reward button that replaces it during an activity, and the prompt that offers a
/// rewarded ad for either. The last two lie outside this panel's object, since chores hide it.
class HintView : public SharedUI::UiPanel {
public:
    /// Raised once, and then not again until the request has been re-armed.
    Engine::Event<> OnShowHint;
    Engine::Event<> OnRejectHint;

    /// Also withdraws the prompt.
    void Hide() override;

    /// The hint itself is a marker in the world. Where the panel has texts for them, the words of the hint and of the
    /// marked place are shown too, the place beneath.
    void ShowHint(std::string_view text, std::string_view place = {});
    void HideHint();
    void RearmRequest() { _hintRequested = false; }

    void ShowHintBtn();
    void HideHintBtn();
    void ShowSpecialRewardBtn();
    void HideSpecialRewardBtn();
    void ShowAcceptPanel();
    void HideAcceptPanel();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void RequestHint();
    void OfferSpecialReward(bool offered);

    Engine::Ref<Engine::Button> showHintBtn;
    Engine::Ref<Engine::SceneObject> hintBtnParent;
    Engine::Ref<Engine::Button> specialRewardBtn;
    Engine::Ref<Engine::SceneObject> hintPanel;
    Engine::Ref<Engine::Text> hintText;
    Engine::Ref<Engine::Text> placeText;
    Engine::Ref<Engine::SceneObject> acceptHintPanel;
    Engine::Ref<Engine::Button> showAdsBtn;
    Engine::Ref<Engine::Button> closeAcceptPanelBtn;
    bool _hintRequested = false;
};

} // namespace CodeBase::Hud
