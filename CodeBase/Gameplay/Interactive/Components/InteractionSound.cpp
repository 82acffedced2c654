/*
 * Plays its clip each time the object beside it is used, or only the first time with playOnce.
 */
#include "CodeBase/Gameplay/Interactive/Components/InteractionSound.h"

namespace CodeBase::Gameplay::Interactive::Components {

void InteractionSound::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Required("audioSource", audioSource, Engine::Sibling)
        .Required("clip", clip)
        .Optional("playOnce", playOnce);
}

void InteractionSound::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &InteractionSound::Interacted);
}

void InteractionSound::Interacted()
{
    // Dropping the subscription replaces a flag: later uses no longer reach this method. It
    // happens while OnInteracted is being raised.
    if (playOnce)
        interactiveObject->OnInteracted.Unsubscribe(this);
    audioSource->PlayOneShot(clip);
}

} // namespace CodeBase::Gameplay::Interactive::Components
