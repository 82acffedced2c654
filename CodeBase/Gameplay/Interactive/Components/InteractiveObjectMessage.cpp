/*
 * Has the sender say the message on each use of the object beside it, however often that is.
 */
#include "CodeBase/Gameplay/Interactive/Components/InteractiveObjectMessage.h"

namespace CodeBase::Gameplay::Interactive::Components {

void InteractiveObjectMessage::SetMessageKey(std::string tableKey, std::string key)
{
    // Takes effect at the next use, since Interacted reads the field at that moment.
    message = Engine::LocalizedString(std::move(tableKey), std::move(key));
}

void InteractiveObjectMessage::Describe(Engine::Fields& fields)
{
    // All three fields are required, which is why Interacted uses them without a test.
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Required("messageSender", messageSender)
        .Required("message", message)
        .Callable("SetMessageKey", this, &InteractiveObjectMessage::SetMessageKey);
}

void InteractiveObjectMessage::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &InteractiveObjectMessage::Interacted);
}

void InteractiveObjectMessage::Interacted()
{
    messageSender->SaySinglePhrase(message);
}

} // namespace CodeBase::Gameplay::Interactive::Components
