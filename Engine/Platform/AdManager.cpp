/*
 * Tracks the one ad card that may be up and turns its course into events for the game. Show and
 * CloseCard both go through SetCard, which keeps the pointer borrowed for exactly as long as a
 * card is up.
 */
#include "Engine/Platform/AdManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Cursor.h"

namespace Engine {

bool AdManager::IsReady(AdType type) const
{
    return _provider && !_card && _provider->IsReady(type);
}

void AdManager::Show(AdType type)
{
    if (_card == type)
        return;
    if (!IsReady(type)) {
        ReportUnavailable(type);
        return;
    }
    (type == AdType::Rewarded ? OnRewardedLoaded : OnInterstitialLoaded)();
    // Set before the provider is called, so that a CloseCard from within its Show is not
    // overwritten.
    SetCard(type);
    try {
        _provider->Show(type);
    } catch (...) {
        // No card came up, so nothing else would ever thaw the game.
        CloseCard(false);
        throw;
    }
}

AdBanner& AdManager::CreateBanner(BannerSize size)
{
    _banner = {.size = size};
    return _banner;
}

void AdManager::ReportAppReturn()
{
    if (_appReturnAds && IsReady(AdType::Interstitial))
        Show(AdType::Interstitial);
}

void AdManager::SetProvider(IAdProvider* provider)
{
    _provider = provider;
    CloseCard(false);
}

void AdManager::CloseCard(bool earned)
{
    const bool wasRewarded = _card == AdType::Rewarded;
    // The card is cleared before the events are raised, so a listener may ask for the next ad at
    // once.
    SetCard(std::nullopt);
    if (!wasRewarded)
        return;
    if (earned)
        Guarded(OnRewardedCompleted);
    Guarded(OnRewardedClosed);
}

void AdManager::SetCard(std::optional<AdType> card)
{
    _card = card;
    Cursor::Current().SetBorrowed(card.has_value());
}

void AdManager::ReportUnavailable(AdType type)
{
    const std::string reason = "no ad is ready";
    if (type == AdType::Interstitial) {
        OnInterstitialFailedToLoad(reason);
        return;
    }
    OnRewardedFailedToLoad(reason);
    OnRewardedClosed();
}

} // namespace Engine
