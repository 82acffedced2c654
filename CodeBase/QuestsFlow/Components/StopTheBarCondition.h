#pragma once

#include "CodeBase/QuestsFlow/Data/SceneQuestCondition.h"
#include "CodeBase/StopTheBarMiniGame/StopTheBarComponent.h"

namespace CodeBase::QuestsFlow::Components {

/// Met when a station of the first bar game is completed.
class StopTheBarCondition : public Data::SceneQuestCondition {
private:
    void Describe(Engine::Fields& fields) override
    {
        SceneQuestCondition::Describe(fields);
        fields.Required("component", component);
    }

    void OnCreate() override { CompleteOn(component->OnSuccess); }

    Engine::Ref<StopTheBarMiniGame::StopTheBarComponent> component;
};

} // namespace CodeBase::QuestsFlow::Components
