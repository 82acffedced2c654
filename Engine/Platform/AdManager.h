#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"
#include "Engine/Platform/AdBanner.h"
#include "Engine/Platform/IAdProvider.h"

#include <optional>
#include <string>

namespace Engine {

/// Stands between the game and the ad provider. While a card is up the pointer is free, and the application
/// freezes the game. Every event is raised on the main thread.
class AdManager : public Ambient<AdManager> {
public:
    Event<> OnInterstitialLoaded;
    Event<const std::string&> OnInterstitialFailedToLoad;
    Event<> OnRewardedLoaded;
    Event<const std::string&> OnRewardedFailedToLoad;
    /// The player has earned the reward.
    Event<> OnRewardedCompleted;
    /// Ends every rewarded request. Without `OnRewardedCompleted` before it, there was no ad or it was closed early.
    Event<> OnRewardedClosed;

    bool IsReady(AdType type) const;
    /// A request made while a card of the same type is up is served by that card.
    void Show(AdType type);

    /// Replaces the banner with a hidden one of that size.
    AdBanner& CreateBanner(BannerSize size);
    const AdBanner& Banner() const { return _banner; }

    void SetAppReturnAds(bool enabled) { _appReturnAds = enabled; }
    /// The application is back from the background: time for an interstitial, if the game has asked for those.
    void ReportAppReturn();

    /// Without a provider no ad is ever ready.
    void SetProvider(IAdProvider* provider);
    bool IsCardUp() const { return _card.has_value(); }
    std::optional<AdType> Card() const { return _card; }
    /// The provider's report that its card is gone. `earned` counts for a rewarded card only.
    void CloseCard(bool earned);

private:
    void SetCard(std::optional<AdType> card);
    void ReportUnavailable(AdType type);

    IAdProvider* _provider = nullptr;
    AdBanner _banner;
    std::optional<AdType> _card;
    bool _appReturnAds = false;
};

} // namespace Engine
