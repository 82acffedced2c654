#pragma once

#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::ADS {
class RewardedAdHandler;
}

namespace CodeBase::LockInteractive {

class LockComponent;

/// Offers the solution of the lock that is being worked on for a rewarded ad.
class LockSystem : public Engine::Owner, public Utility::IConstructed {
public:
    LockSystem(const Engine::RefList<LockComponent>& lockComponents, ADS::RewardedAdHandler& rewardedAdHandler);

    void Construct() override;

private:
    void Started(LockComponent& lockComponent);
    void Ended();
    void CompleteLock();

    const Engine::RefList<LockComponent>& _lockComponents;
    ADS::RewardedAdHandler& _rewardedAdHandler;
    Engine::Ref<LockComponent> _lockComponent;
};

} // namespace CodeBase::LockInteractive
