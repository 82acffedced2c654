/*
 * Holds one condition's locked state and runs its completion at most once.
 */
#include "CodeBase/InteractiveLock/InteractionLockCondition.h"

namespace CodeBase::InteractiveLock {

void InteractionLockCondition::Describe(Engine::Fields& fields)
{
    fields.Optional("completeActions", completeActions);
}

void InteractionLockCondition::Activate()
{
    if (std::exchange(_isActivated, true))
        return;
    completeActions();
    OnDoActions();
}

void InteractionLockCondition::StateChanged(bool isLocked)
{
    // Stored before the event, because `InteractionLock` reads `IsLocked` again while handling it.
    _isLocked = isLocked;
    OnStateChanged(*this);
}

} // namespace CodeBase::InteractiveLock
