#pragma once

#include "Engine/Core/Event.h"

namespace CodeBase::QuestsFlow::Data {

/// Something a quest waits for.
class IQuestCondition {
public:
    virtual ~IQuestCondition() = default;

    Engine::Event<IQuestCondition&, bool> OnCompleted;

    virtual int QuestConditionID() const = 0;
    virtual bool IsCompleted() const = 0;
};

} // namespace CodeBase::QuestsFlow::Data
