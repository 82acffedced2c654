/*
 * Answers a try on a closed object with a line, a sound, or both, depending on which fields are
 * set.
 */
#include "CodeBase/Gameplay/Interactive/Components/ClosedObjectMessage.h"

namespace CodeBase::Gameplay::Interactive::Components {

void ClosedObjectMessage::SetMessageKey(std::string tableKey, std::string key)
{
    // Replaces the whole message, so the next try says the new one.
    message = Engine::LocalizedString(std::move(tableKey), std::move(key));
}

void ClosedObjectMessage::Describe(Engine::Fields& fields)
{
    // The rule ties two optional fields together: a message without a sender breaks it, a sender
    // without a message doesn't.
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Optional("messageSender", messageSender)
        .Optional("message", message)
        .Optional("closedSound", closedSound)
        .Optional("audioSource", audioSource, Engine::Sibling)
        .Rule("messageSender", "is needed to say the message", [this] { return messageSender || !message; })
        .Callable("SetMessageKey", this, &ClosedObjectMessage::SetMessageKey);
}

void ClosedObjectMessage::OnCreate()
{
    interactiveObject->OnTryingInteractionWhenClosed.Subscribe(this, &ClosedObjectMessage::Tried);
}

void ClosedObjectMessage::Tried()
{
    if (message)
        messageSender->SaySinglePhrase(message);
    // Tested apart from the message, so an object can have a sound and no line.
    if (audioSource)
        audioSource->PlayOneShot(closedSound);
}

} // namespace CodeBase::Gameplay::Interactive::Components
