#pragma once

#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Core/Callback.h"

namespace CodeBase::Hud {
class HudProxy;
}

namespace CodeBase::Input {
class IInputSystem;
}

namespace CodeBase::ADS {

class AdController;

/// Holds what a rewarded ad would buy right now, and turns a request for a hint into that ad.
class RewardedAdHandler : public Engine::Owner, public Utility::IConstructed {
public:
    using Reward = Engine::Callback<void()>;

    RewardedAdHandler(AdController& adController, Input::IInputSystem& inputSystem, Hud::HudProxy& hudProxy);

    void Construct() override;

    /// An activity offers its completion while it is open: `SetReward({this, &Lock::Complete})`.
    void SetReward(Reward reward);
    void ResetReward();
    /// What is on offer outside such activities, whenever `needDefaultReward` says so.
    void SetDefaultReward(Reward reward, Engine::Callback<bool()> needDefaultReward);

private:
    bool HasOffer() const { return _reward || _needDefaultReward(); }
    void ShowAdRequest();
    void ShowAd();
    void RequestEnded();

    AdController& _adController;
    Input::IInputSystem& _inputSystem;
    Hud::HudProxy& _hudProxy;
    Reward _reward;
    Reward _defaultReward;
    Engine::Callback<bool()> _needDefaultReward;
};

} // namespace CodeBase::ADS
