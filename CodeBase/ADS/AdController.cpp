/*
 * Puts banners, interstitials and rewarded ads behind one component that is kept across scenes.
 * Construct fetches the manager and subscribes to its two rewarded events; before that, nothing is
 * asked of the platform. A rewarded request waits in two stored callbacks until one of those
 * events, or a newer request, settles it.
 */
#include "CodeBase/ADS/AdController.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/AdManager.h"

namespace CodeBase::ADS {

void AdController::Construct()
{
    // The exchange sets the flag and yields its old value, so a second call neither makes another
    // banner nor subscribes again.
    if (std::exchange(isInit, true))
        return;
    manager = &Engine::AdManager::Current();
    bannerView = &manager->CreateBanner(Engine::BannerSize::Standard);
    bannerView->position = Engine::BannerPosition::TopCenter;
    manager->OnRewardedCompleted.Subscribe(this, &AdController::RewardedCompleted);
    manager->OnRewardedClosed.Subscribe(this, &AdController::RewardedClosed);
}

void AdController::ShowBanner()
{
    if (isInit && !noAds)
        bannerView->visible = true;
}

void AdController::HideBanner()
{
    if (isInit && !noAds)
        bannerView->visible = false;
}

void AdController::SetBannerSize(int sizeID)
{
    if (!manager)
        return;
    // HideBanner acts on the current banner, so it has to run before the pointer moves to the new
    // one.
    HideBanner();
    bannerView = &manager->CreateBanner(static_cast<Engine::BannerSize>(sizeID));
}

void AdController::SetBannerPosition(int positionEnum)
{
    if (bannerView)
        bannerView->position = static_cast<Engine::BannerPosition>(positionEnum);
}

void AdController::ShowInterstitial()
{
    if (noAds || !manager || !manager->IsReady(Engine::AdType::Interstitial))
        return;
    try {
        manager->Show(Engine::AdType::Interstitial);
    } catch (const std::exception& exception) {
        Engine::Log::Error("{}", Engine::ExceptionText(exception));
    }
}

void AdController::ShowRewarded(Engine::Callback<void()> onRewarded, Engine::Callback<void()> onUnrewarded)
{
    if (noAds) {
        onRewarded();
    } else if (!manager) {
        onUnrewarded();
    } else {
        // Settles a request that is still pending as unrewarded, before its callbacks are
        // overwritten.
        RewardedClosed();
        OnRewarded = std::move(onRewarded);
        _onUnrewarded = std::move(onUnrewarded);
        manager->Show(Engine::AdType::Rewarded);
    }
}

void AdController::ChangeAppReturnState()
{
    isAppReturnEnable = !isAppReturnEnable;
    if (manager)
        manager->SetAppReturnAds(isAppReturnEnable);
}

void AdController::Describe(Engine::Fields& fields)
{
    fields.Optional("noAds", noAds)
        .Optional("adObject", adObject)
        .Callable("Construct", this, &AdController::Construct)
        .Callable("SetBannerSize", this, &AdController::SetBannerSize)
        .Callable("SetBannerPosition", this, &AdController::SetBannerPosition)
        .Callable("ChangeAppReturnState", this, &AdController::ChangeAppReturnState);
}

void AdController::OnCreate()
{
    Object().KeepAcrossScenes();
}

void AdController::RewardedCompleted()
{
    // Dropped first, so that a close event after the reward has nothing left to call.
    _onUnrewarded = {};
    std::exchange(OnRewarded, {})();
}

void AdController::RewardedClosed()
{
    OnRewarded = {};
    // The member is emptied before the call, so a callback that requests another ad does not get
    // its new callbacks wiped.
    std::exchange(_onUnrewarded, {})();
}

} // namespace CodeBase::ADS
