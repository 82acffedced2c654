/*
 * Gives a scene condition its single setup and its single report, each guarded by the state it
 * sets.
 */
#include "CodeBase/QuestsFlow/Data/SceneQuestCondition.h"

#include "CodeBase/QuestsFlow/Data/QuestId.h"

namespace CodeBase::QuestsFlow::Data {

void SceneQuestCondition::Construct(Inventory::IInventorySystem& inventorySystem)
{
    // Several quests may share a condition.
    if (!std::exchange(_inventorySystem, &inventorySystem))
        OnConstruct();
}

void SceneQuestCondition::Describe(Engine::Fields& fields)
{
    fields.Optional("questConditionID", questConditionID, [this] { questConditionID = NewQuestId(); });
}

void SceneQuestCondition::Complete()
{
    // The flag is set before the event goes out, because a listening quest asks IsCompleted while
    // handling it.
    if (!std::exchange(_isCompleted, true))
        OnCompleted(*this, true);
}

} // namespace CodeBase::QuestsFlow::Data
