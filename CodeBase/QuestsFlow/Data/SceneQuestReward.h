/*
 * Gives scene rewards their id and leaves GetReward to the subclasses.
 */
#pragma once

#include "CodeBase/QuestsFlow/Data/IQuestReward.h"
#include "CodeBase/QuestsFlow/Data/QuestId.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::QuestsFlow::Data {

/// A reward in the scene.
class SceneQuestReward : public Engine::Component, public IQuestReward {
public:
    int QuestRewardID() const override { return questRewardID; }

protected:
    void Describe(Engine::Fields& fields) override
    {
        // The callback draws an id when the data has none, so a subclass that overrides Describe
        // must still call this one.
        fields.Optional("questRewardID", questRewardID, [this] { questRewardID = NewQuestId(); });
    }

private:
    int questRewardID = 0;
};

} // namespace CodeBase::QuestsFlow::Data
