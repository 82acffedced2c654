/*
 * Gives a scene object a configured active state when the reward runs. The state is set, not
 * toggled, so a second run asks for the same state.
 */
#pragma once

#include "CodeBase/QuestsFlow/Data/SceneQuestReward.h"

namespace CodeBase::QuestsFlow::Components {

/// Switches an object on or off.
class SetObjectActiveReward : public Data::SceneQuestReward {
public:
    void GetReward() override { obj->SetActive(state); }

private:
    void Describe(Engine::Fields& fields) override
    {
        SceneQuestReward::Describe(fields);
        fields.Required("obj", obj).Required("state", state);
    }

    Engine::Ref<Engine::SceneObject> obj;
    bool state = false;
};

} // namespace CodeBase::QuestsFlow::Components
