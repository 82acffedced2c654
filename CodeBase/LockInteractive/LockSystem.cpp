/*
 * Ties the ad reward to the lock in use. When a lock starts, it is remembered and `CompleteLock`
 * becomes the reward; when it is completed or its inspection ends, both are withdrawn.
 */
#include "CodeBase/LockInteractive/LockSystem.h"

#include "CodeBase/ADS/RewardedAdHandler.h"
#include "CodeBase/LockInteractive/LockComponent.h"

namespace CodeBase::LockInteractive {

LockSystem::LockSystem(const Engine::RefList<LockComponent>& lockComponents, ADS::RewardedAdHandler& rewardedAdHandler)
    : _lockComponents(lockComponents), _rewardedAdHandler(rewardedAdHandler)
{
}

void LockSystem::Construct()
{
    for (const auto& lock : _lockComponents) {
        lock->OnStarted.Subscribe(this, &LockSystem::Started);
        lock->OnCompleted.Subscribe(this, &LockSystem::Ended);
        lock->OnInspectionEnded.Subscribe(this, &LockSystem::Ended);
    }
}

void LockSystem::Started(LockComponent& lockComponent)
{
    _lockComponent = lockComponent;
    _rewardedAdHandler.SetReward({this, &LockSystem::CompleteLock});
}

void LockSystem::Ended()
{
    _rewardedAdHandler.ResetReward();
    _lockComponent = nullptr;
}

void LockSystem::CompleteLock()
{
    // Null before the first start and after `Ended`, so a reward that arrives then completes
    // nothing.
    if (_lockComponent)
        _lockComponent->Complete();
}

} // namespace CodeBase::LockInteractive
