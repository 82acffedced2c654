/*
 * Links hint requests to rewarded ads. Requests come from the input system or the hint view, and
 * both lead to ShowAd when something is on offer. A reward set by SetReward goes before the
 * default one, and however the request ends, the hint view is rearmed.
 */
#include "CodeBase/ADS/RewardedAdHandler.h"

#include "CodeBase/ADS/AdController.h"
#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Input/IInputSystem.h"

namespace CodeBase::ADS {

RewardedAdHandler::RewardedAdHandler(AdController& adController, Input::IInputSystem& inputSystem,
                                     Hud::HudProxy& hudProxy)
    : _adController(adController), _inputSystem(inputSystem), _hudProxy(hudProxy)
{
}

void RewardedAdHandler::Construct()
{
    _inputSystem.OnHintRequested.Subscribe(this, &RewardedAdHandler::ShowAdRequest);
    _hudProxy.HintView().OnShowHint.Subscribe(this, &RewardedAdHandler::ShowAd);
}

void RewardedAdHandler::SetReward(Reward reward)
{
    _reward = std::move(reward);
    _hudProxy.HintView().ShowSpecialRewardBtn();
}

void RewardedAdHandler::ResetReward()
{
    _reward = {};
    _hudProxy.HintView().HideSpecialRewardBtn();
}

void RewardedAdHandler::SetDefaultReward(Reward reward, Engine::Callback<bool()> needDefaultReward)
{
    _defaultReward = std::move(reward);
    _needDefaultReward = std::move(needDefaultReward);
}

void RewardedAdHandler::ShowAdRequest()
{
    if (HasOffer())
        ShowAd();
}

void RewardedAdHandler::ShowAd()
{
    // The offer may have gone since the view showed its button, so the view is rearmed even though
    // no ad follows.
    if (!HasOffer()) {
        RequestEnded();
        return;
    }
    // The reward is copied now, so a ResetReward or SetReward while the ad runs does not change
    // what this request pays out.
    const auto grant = [this, reward = _reward ? _reward : _defaultReward] {
        RequestEnded();
        reward();
    };
    _adController.ShowRewarded({this, grant}, {this, &RewardedAdHandler::RequestEnded});
}

void RewardedAdHandler::RequestEnded()
{
    _hudProxy.HintView().RearmRequest();
}

} // namespace CodeBase::ADS
