#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/QuestsFlow/Data/SceneQuestReward.h"

namespace CodeBase::QuestsFlow::Components {

/// Opens a closed object, without a sound or a message.
class UnlockInteractiveObjectReward : public Data::SceneQuestReward {
public:
    void GetReward() override { interactiveObject->SetIsClosed(false); }

private:
    void Describe(Engine::Fields& fields) override
    {
        SceneQuestReward::Describe(fields);
        fields.Required("interactiveObject", interactiveObject);
    }

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
};

} // namespace CodeBase::QuestsFlow::Components
