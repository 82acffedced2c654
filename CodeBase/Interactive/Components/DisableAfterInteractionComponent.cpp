/*
 * Counts the uses of an interactive object and disables the target when the count is reached.
 */
#include "CodeBase/Interactive/Components/DisableAfterInteractionComponent.h"

namespace CodeBase::Interactive::Components {

void DisableAfterInteractionComponent::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Required("target", target)
        .Optional("interactionCount", interactionCount);
}

void DisableAfterInteractionComponent::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &DisableAfterInteractionComponent::Interacted);
}

void DisableAfterInteractionComponent::Interacted()
{
    // With `interactionCount` 3 the third use disables the target. The test is for equality, so a
    // fourth use leaves a target alone that was enabled again.
    if (++_interactedCount == interactionCount)
        target->SetEnabled(false);
}

} // namespace CodeBase::Interactive::Components
