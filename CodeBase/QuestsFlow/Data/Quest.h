#pragma once

#include "CodeBase/QuestsFlow/Data/IQuestCondition.h"
#include "CodeBase/QuestsFlow/Data/IQuestReward.h"
#include "Engine/Assets/Fields.h"

namespace CodeBase::QuestsFlow::Data {

/// A node of the quest graph. The asset holds its ids; the run-time copy is linked from them.
class Quest : public Engine::Owner {
public:
    void Describe(Engine::Fields& fields);

    void AddCondition(IQuestCondition& condition);
    void AddQuestReward(IQuestReward& reward) { QuestRewards.push_back(&reward); }
    void AddChild(Quest& quest) { Children.push_back(&quest); }

    Engine::Event<Quest&> OnQuestCompleted;
    bool isInitialized = false;
    bool isQuestCompleted = false;

    int questID = 0;
    std::vector<int> conditions;
    std::vector<int> rewards;
    std::vector<int> childrenIds;
    std::string hintKey;
    /// The hint goes to the open quest with the fewest.
    int actionsToEnd = 0;

    std::vector<Quest*> Children;
    std::vector<IQuestCondition*> QuestConditions;
    std::vector<IQuestReward*> QuestRewards;

private:
    void CheckCompletion(IQuestCondition& condition, bool completed);
};

} // namespace CodeBase::QuestsFlow::Data
