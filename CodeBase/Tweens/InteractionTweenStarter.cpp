/*
 * Passes each use of the sibling interactive object on to a list of tweens, and offers the same
 * action to data.
 */
#include "CodeBase/Tweens/InteractionTweenStarter.h"

namespace CodeBase::Tweens {

void InteractionTweenStarter::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Optional("tweenComponents", tweenComponents, Engine::Sibling)
        .Callable("Interact", this, &InteractionTweenStarter::Interact);
}

void InteractionTweenStarter::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &InteractionTweenStarter::Interact);
}

void InteractionTweenStarter::Interact()
{
    // A tween that is still playing ignores the call, so tweens of different lengths can end up in
    // opposite states. An empty list does nothing.
    for (const auto& tween : tweenComponents)
        tween->Interact();
}

} // namespace CodeBase::Tweens
