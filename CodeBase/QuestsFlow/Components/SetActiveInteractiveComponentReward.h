/*
 * Applies a configured flag to an interactive object when the reward runs, so one class serves to
 * enable and to disable.
 */
#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/QuestsFlow/Data/SceneQuestReward.h"

namespace CodeBase::QuestsFlow::Components {

/// Makes an object usable or unusable.
class SetActiveInteractiveComponentReward : public Data::SceneQuestReward {
public:
    void GetReward() override { interactiveObject->SetIsActive(state); }

private:
    void Describe(Engine::Fields& fields) override
    {
        SceneQuestReward::Describe(fields);
        fields.Required("interactiveObject", interactiveObject).Required("state", state);
    }

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    // Required in the data despite this default, so each reward has to say which way it switches.
    bool state = false;
};

} // namespace CodeBase::QuestsFlow::Components
