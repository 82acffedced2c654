#pragma once

#include "CodeBase/QuestsFlow/Data/Quest.h"
#include "CodeBase/QuestsFlow/Data/SceneQuestConditionWrapper.h"
#include "CodeBase/QuestsFlow/Data/SceneQuestRewardWrapper.h"

namespace CodeBase::QuestsFlow::Data {

/// A graph of quests. A condition or reward id, written in decimal, is the exposed name of its wrapper.
class FlowQuestsData : public Engine::Asset {
public:
    Quest& StartPoint() { return startPoint; }
    std::vector<Quest>& Quests() { return quests; }
    std::vector<SceneQuestConditionWrapper>& QuestConditions() { return questConditions; }
    std::vector<SceneQuestRewardWrapper>& QuestRewards() { return questRewards; }

    /// The first match, or null.
    Quest* FindQuest(int id);
    SceneQuestConditionWrapper* FindCondition(int id);
    SceneQuestRewardWrapper* FindReward(int id);

    /// Reports every id that leads to no quest, or through `table` to no condition or reward.
    void FindFaults(const Engine::IExposedPropertyTable& table, const Engine::Fields::Complain& complain);

private:
    void Describe(Engine::Fields& fields) override;

    std::vector<Quest> quests;
    std::vector<SceneQuestConditionWrapper> questConditions;
    std::vector<SceneQuestRewardWrapper> questRewards;
    Quest startPoint;
};

} // namespace CodeBase::QuestsFlow::Data
