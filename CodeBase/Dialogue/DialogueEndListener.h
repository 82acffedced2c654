#pragma once

#include "CodeBase/Dialogue/DialogueStarter.h"

namespace CodeBase::Dialogue {

/// Acts the first time that a dialogue is heard to its end.
class DialogueEndListener : public Engine::Component {
protected:
    void Describe(Engine::Fields& fields) override
    {
        fields.Required("dialogueStarter", dialogueStarter, Engine::Sibling);
    }

private:
    virtual void OnFirstEnd() = 0;

    void OnCreate() override { dialogueStarter->OnDialogueEnded.Subscribe(this, &DialogueEndListener::DialogueEnded); }

    void DialogueEnded()
    {
        if (!std::exchange(_isCompleted, true))
            OnFirstEnd();
    }

    Engine::Ref<DialogueStarter> dialogueStarter;
    bool _isCompleted = false;
};

} // namespace CodeBase::Dialogue
