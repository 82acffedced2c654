/*
 * Forwards each `OnInteracted` of the object to a designer event, so that a reaction can be set up
 * in data.
 */
#include "CodeBase/Interactive/Components/InteractiveObjectEvent.h"

namespace CodeBase::Interactive::Components {

void InteractiveObjectEvent::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling).Optional("onInteracted", onInteracted);
}

void InteractiveObjectEvent::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, [this] { onInteracted(); });
}

} // namespace CodeBase::Interactive::Components
