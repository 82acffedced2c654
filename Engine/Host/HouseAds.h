/*
 * Joins a scene component and an ad provider in one class: the component callbacks register it and
 * run the open card, while the provider calls tell whether a card can be shown and show it.
 */
#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Platform/AdBanner.h"
#include "Engine/Platform/IAdProvider.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Button;
class LocalizedText;
class UiImage;
class UiRect;

/// The built-in ad provider: cards and a banner that carry play tips. It serves while it is switched on, and outlives
/// its scene.
class HouseAds : public Component, public IAdProvider {
public:
    static constexpr int RewardSeconds = 3;

    // The same tips serve both types of card, so the type does not matter.
    bool IsReady(AdType) const override { return !tips.empty(); }
    void Show(AdType type) override;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnUpdate() override;

    void ShowBanner(const AdBanner& wanted);
    void RunCard(AdType type);
    void ShowProgress(float seconds);
    void Close(bool earned);
    const LocalizedString& NextTip();

    std::vector<LocalizedString> tips;
    Ref<UiRect> banner;
    Ref<LocalizedText> bannerTip;
    Ref<SceneObject> card;
    Ref<LocalizedText> cardTip;
    Ref<SceneObject> interstitialPart;
    Ref<SceneObject> rewardedPart;
    Ref<LocalizedText> countdown;
    Ref<UiImage> progress;
    Ref<Button> closeButton;
    // The banner as last applied, which OnUpdate compares with the wanted one.
    AdBanner _banner;
    Vec2 _standardBannerSize{};
    // Grows past the end of the list; NextTip takes the remainder.
    std::size_t _nextTip = 0;
    double _shownAt = 0;
    std::int64_t _shownInFrame = 0;
};

} // namespace Engine
