/*
 * Raises onTried whenever the object beside it is tried while closed, or just the first time if
 * once is set.
 */
#include "CodeBase/Gameplay/Interactive/Components/ClosedInteractionEvent.h"

namespace CodeBase::Gameplay::Interactive::Components {

void ClosedInteractionEvent::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Required("onTried", onTried)
        .Optional("once", once);
}

void ClosedInteractionEvent::OnCreate()
{
    interactiveObject->OnTryingInteractionWhenClosed.Subscribe(this, &ClosedInteractionEvent::Tried);
}

void ClosedInteractionEvent::Tried()
{
    if (once && _isInteracting)
        return;
    // Set before the event, so with once a further try set off by onTried itself is already
    // ignored.
    _isInteracting = true;
    onTried();
}

} // namespace CodeBase::Gameplay::Interactive::Components
