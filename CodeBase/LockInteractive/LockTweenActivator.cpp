/*
 * Waits for one lock to be completed and then opens the tween, unless it is open already. The lock
 * knows nothing of the tween: the link is the subscription made in `OnCreate`.
 */
#include "CodeBase/LockInteractive/LockTweenActivator.h"

#include "CodeBase/LockInteractive/LockComponent.h"
#include "CodeBase/Tweens/TweenComponent.h"

namespace CodeBase::LockInteractive {

void LockTweenActivator::Describe(Engine::Fields& fields)
{
    fields.Required("lockComponent", lockComponent).Required("tweenComponent", tweenComponent, Engine::Sibling);
}

void LockTweenActivator::OnCreate()
{
    lockComponent->OnCompleted.Subscribe(this, &LockTweenActivator::Unlocked);
}

void LockTweenActivator::Unlocked()
{
    // The tween toggles, and a lock can be solved again.
    if (!tweenComponent->IsOpen())
        tweenComponent->Interact();
}

} // namespace CodeBase::LockInteractive
