/*
 * Shows play tips as ads, as the provider that AdManager is given while this component is switched
 * on. OnUpdate polls the manager: a changed banner is applied once, and an open card runs until a
 * press or the countdown ends it. Cards come in through Show and go out through Close, which tells
 * the manager whether the reward was earned.
 */
#include "Engine/Host/HouseAds.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Platform/AdManager.h"
#include "Engine/UI/Anchor.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LocalizedText.h"
#include "Engine/UI/UiImage.h"
#include "Engine/UI/UiRect.h"
#include "Engine/UI/UiSystem.h"

namespace Engine {
namespace {

constexpr Vec2 WideBannerStretch{1.5f, 1};

/// In the order of `BannerPosition`.
constexpr Anchor BannerAnchors[] = {Anchor::Top,    Anchor::TopLeft,    Anchor::TopRight,
                                    Anchor::Bottom, Anchor::BottomLeft, Anchor::BottomRight};

} // namespace

void HouseAds::Describe(Fields& fields)
{
    fields.NotEmpty("tips", tips)
        .Required("banner", banner)
        .Required("bannerTip", bannerTip)
        .Required("card", card)
        .Required("cardTip", cardTip)
        .Required("interstitialPart", interstitialPart)
        .Required("rewardedPart", rewardedPart)
        .Required("countdown", countdown)
        .Required("progress", progress)
        .Required("closeButton", closeButton);
}

void HouseAds::OnCreate()
{
    Object().KeepAcrossScenes();
    // Must be read before ShowBanner first runs, as that may stretch the banner; later sizes are
    // worked out from this one.
    _standardBannerSize = banner->SizeDelta();
    _nextTip = static_cast<std::size_t>(Random::EffectsStream().Next(static_cast<int>(tips.size())));
    closeButton->OnClick.Subscribe(this, [this] { Close(false); });
    UiSystem::Current().OnCardCancel.Subscribe(this, [this] { Close(false); });
    card->SetActive(false);
    ShowBanner({});
}

void HouseAds::OnSwitchedOn()
{
    AdManager::Current().SetProvider(this);
}

void HouseAds::OnSwitchedOff()
{
    AdManager::Current().SetProvider(nullptr);
}

void HouseAds::OnUpdate()
{
    const AdManager& ads = AdManager::Current();
    // Applied just on a change, because showing the banner also moves on to the next tip.
    if (ads.Banner() != _banner)
        ShowBanner(ads.Banner());
    if (const auto type = ads.Card())
        RunCard(*type);
    else if (card->IsActive())
        card->SetActive(false);
}

void HouseAds::Show(AdType type)
{
    _shownAt = Time::RealNow();
    _shownInFrame = Time::Frame();
    cardTip->SetString(NextTip());
    interstitialPart->SetActive(type == AdType::Interstitial);
    rewardedPart->SetActive(type == AdType::Rewarded);
    ShowProgress(0);
    card->SetActive(true);
}

void HouseAds::ShowBanner(const AdBanner& wanted)
{
    _banner = wanted;
    const bool isShown = wanted.visible && !tips.empty();
    banner->Object().SetActive(isShown);
    if (!isShown)
        return;
    // The remainder keeps the index inside the table.
    banner->AnchorAt(BannerAnchors[static_cast<std::size_t>(wanted.position) % std::size(BannerAnchors)]);
    banner->SetSizeDelta(wanted.size == BannerSize::Wide ? _standardBannerSize * WideBannerStretch
                                                         : _standardBannerSize);
    bannerTip->SetString(NextTip());
}

void HouseAds::RunCard(AdType type)
{
    if (type == AdType::Interstitial) {
        if (InputDevices::Current().AnythingWentDown())
            Close(false);
        return;
    }
    // At 1.4 seconds the countdown shows 3 - 1 = 2 and the bar is 0.47 full; from 3 seconds on the
    // card closes with the reward.
    const auto seconds = static_cast<float>(Time::RealNow() - _shownAt);
    ShowProgress(seconds);
    if (seconds >= RewardSeconds)
        Close(true);
}

void HouseAds::ShowProgress(float seconds)
{
    countdown->SetVariable("time", RewardSeconds - static_cast<int>(seconds));
    progress->SetFillAmount(seconds / RewardSeconds);
}

void HouseAds::Close(bool earned)
{
    // The press that brought the card up must not also dismiss it.
    if (!card->IsActive() || Time::Frame() == _shownInFrame)
        return;
    // Hidden before the manager is told, so that a further Close in the meantime stops at the
    // check above.
    card->SetActive(false);
    AdManager::Current().CloseCard(earned);
}

// Goes round the tips in order from the random start: with three tips and a start of 2 come 2, 0,
// 1. Needs at least one tip, or the remainder would divide by zero.
const LocalizedString& HouseAds::NextTip()
{
    return tips[_nextTip++ % tips.size()];
}

} // namespace Engine
