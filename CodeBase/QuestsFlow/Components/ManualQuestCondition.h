/*
 * Registers Complete with the fields under the name CompleteQuest, so that an event set up in data
 * can meet the condition; repeated calls have no effect.
 */
#pragma once

#include "CodeBase/QuestsFlow/Data/SceneQuestCondition.h"

namespace CodeBase::QuestsFlow::Components {

/// Met when a designer event says so.
class ManualQuestCondition : public Data::SceneQuestCondition {
public:
    void CompleteQuest() { Complete(); }

private:
    void Describe(Engine::Fields& fields) override
    {
        SceneQuestCondition::Describe(fields);
        fields.Callable("CompleteQuest", this, &ManualQuestCondition::CompleteQuest);
    }
};

} // namespace CodeBase::QuestsFlow::Components
