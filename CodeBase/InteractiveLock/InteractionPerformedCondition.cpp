/*
 * Unlocks the condition at the first use of the watched object; later uses change nothing.
 */
#include "CodeBase/InteractiveLock/InteractionPerformedCondition.h"

namespace CodeBase::InteractiveLock {

void InteractionPerformedCondition::Describe(Engine::Fields& fields)
{
    // The base describes `completeActions`, which the data could not set without this call.
    InteractionLockCondition::Describe(fields);
    fields.Required("interactiveObject", interactiveObject).Optional("message", message);
}

void InteractionPerformedCondition::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &InteractionPerformedCondition::Interacted);
}

void InteractionPerformedCondition::Interacted()
{
    if (!std::exchange(_notificationSent, true))
        StateChanged(false);
}

} // namespace CodeBase::InteractiveLock
