#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::StopTheBarMiniGame2 {

class StopTheBarComponent2;

/// Lets data act when a station's game is won.
class StopTheBarComponent2Reward : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void GetReward() { onReward(); }

    Engine::Ref<StopTheBarComponent2> component2;
    Engine::DesignerEvent onReward;
};

} // namespace CodeBase::StopTheBarMiniGame2
