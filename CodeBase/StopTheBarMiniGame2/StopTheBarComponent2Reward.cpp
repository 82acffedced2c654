/*
 * Ties a station's win to an event set in data: `OnCreate` subscribes to the sibling station's
 * `OnSuccess`, and each success then fires `onReward`.
 */
#include "CodeBase/StopTheBarMiniGame2/StopTheBarComponent2Reward.h"

#include "CodeBase/StopTheBarMiniGame2/StopTheBarComponent2.h"

namespace CodeBase::StopTheBarMiniGame2 {

void StopTheBarComponent2Reward::Describe(Engine::Fields& fields)
{
    fields.Required("component2", component2, Engine::Sibling).Optional("onReward", onReward);
}

void StopTheBarComponent2Reward::OnCreate()
{
    component2->OnSuccess.Subscribe(this, &StopTheBarComponent2Reward::GetReward);
}

} // namespace CodeBase::StopTheBarMiniGame2
