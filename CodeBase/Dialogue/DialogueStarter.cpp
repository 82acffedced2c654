/*
 * Raises the start event when the object is used, and the end event when DialogueSystem calls
 * DialogueEnd after the last phrase. DialogueSystem skips that call for a dialogue that is broken
 * off, so even with canRunOnce the object then stays usable.
 */
#include "CodeBase/Dialogue/DialogueStarter.h"

#include "CodeBase/Dialogue/DialogueContainer.h"
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Messages/MessageSender.h"
#include "Engine/Audio/AudioSource.h"

namespace CodeBase::Dialogue {

void DialogueStarter::DialogueEnd()
{
    if (canRunOnce)
        interactiveObject->SetIsActive(false);
    // Comes after the switch-off, so a listener that activates the same object has the last word.
    OnDialogueEnded(*this);
}

void DialogueStarter::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Required("container", container)
        .Required("audioSource", audioSource, Engine::Sibling)
        .Required("messageSender", messageSender, Engine::Sibling)
        .Optional("canRunOnce", canRunOnce);
}

void DialogueStarter::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &DialogueStarter::StartDialogue);
}

} // namespace CodeBase::Dialogue
