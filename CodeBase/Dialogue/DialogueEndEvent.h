#pragma once

#include "CodeBase/Dialogue/DialogueEndListener.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::Dialogue {

/// Lets data react to the first end of a dialogue.
class DialogueEndEvent : public DialogueEndListener {
private:
    void Describe(Engine::Fields& fields) override
    {
        DialogueEndListener::Describe(fields);
        fields.Required("actions", actions);
    }

    void OnFirstEnd() override { actions(); }

    Engine::DesignerEvent actions;
};

} // namespace CodeBase::Dialogue
