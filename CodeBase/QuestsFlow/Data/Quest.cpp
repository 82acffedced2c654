/*
 * Reads a quest's data and reports once when its linked conditions are all met. AddCondition
 * subscribes to each condition, and each report checks the whole list again.
 */
#include "CodeBase/QuestsFlow/Data/Quest.h"

#include <algorithm>

namespace CodeBase::QuestsFlow::Data {

void Quest::Describe(Engine::Fields& fields)
{
    fields.Optional("questID", questID)
        .Optional("conditions", conditions)
        .Optional("rewards", rewards)
        .Optional("childrenIds", childrenIds)
        .Optional("hintKey", hintKey)
        .Optional("actionsToEnd", actionsToEnd);
}

void Quest::AddCondition(IQuestCondition& condition)
{
    QuestConditions.push_back(&condition);
    condition.OnCompleted.Subscribe(this, &Quest::CheckCompletion);
}

void Quest::CheckCompletion(IQuestCondition&, bool completed)
{
    // Runs only on a condition's report, so a quest without conditions does not complete by
    // itself.
    if (!completed || isQuestCompleted || !std::ranges::all_of(QuestConditions, &IQuestCondition::IsCompleted))
        return;
    isQuestCompleted = true;
    OnQuestCompleted(*this);
}

} // namespace CodeBase::QuestsFlow::Data
