#pragma once

#include "CodeBase/Dialogue/DialogueEndListener.h"
#include "CodeBase/Interactive/InteractiveObject.h"

namespace CodeBase::Dialogue {

/// Makes an object usable at the first end of a dialogue.
class DialogEndInteractiveActivator : public DialogueEndListener {
private:
    void Describe(Engine::Fields& fields) override
    {
        DialogueEndListener::Describe(fields);
        fields.Required("interactiveObject", interactiveObject);
    }

    void OnFirstEnd() override { interactiveObject->SetIsActive(true); }

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
};

} // namespace CodeBase::Dialogue
