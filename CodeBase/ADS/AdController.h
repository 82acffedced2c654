#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class AdManager;
struct AdBanner;
} // namespace Engine

namespace CodeBase::ADS {

/// The only code that talks to the ad platform. Until the start-up scene's data has called `Construct`, it shows
/// nothing.
class AdController : public Engine::Component {
public:
    void Construct();

    void ShowBanner();
    void HideBanner();
    void SetBannerSize(int sizeID);
    void SetBannerPosition(int positionEnum);
    void ShowInterstitial();
    /// Exactly one of the two is called, unless its owner has ended by then. `onUnrewarded` means that there was no
    /// ad, that it was closed early, or that a later request took its place.
    void ShowRewarded(Engine::Callback<void()> onRewarded, Engine::Callback<void()> onUnrewarded = {});
    void ChangeAppReturnState();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void RewardedCompleted();
    void RewardedClosed();

    bool noAds = false;
    Engine::Ref<Engine::SceneObject> adObject;
    bool isAppReturnEnable = false;
    Engine::AdManager* manager = nullptr;
    Engine::AdBanner* bannerView = nullptr;
    bool isInit = false;
    Engine::Callback<void()> OnRewarded;
    Engine::Callback<void()> _onUnrewarded;
};

} // namespace CodeBase::ADS
