/*
 * Ties a quest condition to one dialogue in the scene, handing its end event to CompleteOn on
 * creation. The starter must be set by then, hence Required.
 */
#pragma once

#include "CodeBase/Dialogue/DialogueStarter.h"
#include "CodeBase/QuestsFlow/Data/SceneQuestCondition.h"

namespace CodeBase::QuestsFlow::Components {

/// Met when a dialogue is heard to its end.
class DialogueEndQuestCondition : public Data::SceneQuestCondition {
private:
    void Describe(Engine::Fields& fields) override
    {
        SceneQuestCondition::Describe(fields);
        fields.Required("dialogueStarter", dialogueStarter);
    }

    void OnCreate() override { CompleteOn(dialogueStarter->OnDialogueEnded); }

    Engine::Ref<Dialogue::DialogueStarter> dialogueStarter;
};

} // namespace CodeBase::QuestsFlow::Components
