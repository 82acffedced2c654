/*
 * Passes a lock's OnCompleted event on to the base's Complete, so that quests holding this
 * condition hear of it once even if the lock reports again.
 */
#pragma once

#include "CodeBase/LockInteractive/LockComponent.h"
#include "CodeBase/QuestsFlow/Data/SceneQuestCondition.h"

namespace CodeBase::QuestsFlow::Components {

/// Met when a code lock is solved.
class LockQuestCondition : public Data::SceneQuestCondition {
private:
    void Describe(Engine::Fields& fields) override
    {
        SceneQuestCondition::Describe(fields);
        fields.Required("lockComponent", lockComponent);
    }

    void OnCreate() override { CompleteOn(lockComponent->OnCompleted); }

    Engine::Ref<LockInteractive::LockComponent> lockComponent;
};

} // namespace CodeBase::QuestsFlow::Components
