/*
 * Ties an object's closed state to a list of conditions. A change in any condition recomputes the
 * state, an attempt on the closed object activates the conditions already met and says the message
 * of an unmet one, and a successful use activates them all. Conditions may be activated repeatedly
 * from these paths, because each runs its completion only once.
 */
#include "CodeBase/InteractiveLock/InteractionLock.h"

#include <fmt/core.h>

#include <algorithm>

namespace CodeBase::InteractiveLock {

void InteractionLock::Describe(Engine::Fields& fields)
{
    fields.Optional("conditions", conditions)
        .Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Required("messageSender", messageSender)
        // The lock only follows its conditions' changes, so an open object could be used before they are met.
        .Rule("interactiveObject",
              "must be authored closed (\"isClosed\": true), or it opens before its conditions are met",
              [this](const Engine::Fields::Complain& complain) {
                  if (interactiveObject->IsClosed())
                      return;
                  // Beside the lock, the designer writes it on the object itself.
                  if (&interactiveObject->Object() == &Object())
                      complain.Beside(*interactiveObject, "isClosed",
                                      "must be true: the InteractionLock beside it opens it once its conditions are "
                                      "met, and an open object can be used before");
                  else
                      complain(fmt::format("\"{}\" must be authored closed (\"isClosed\": true), or it opens "
                                           "before its conditions are met",
                                           interactiveObject->Object().Path()));
              });
}

void InteractionLock::OnCreate()
{
    for (const auto& condition : conditions)
        condition->OnStateChanged.Subscribe(this, &InteractionLock::StateChanged);
    interactiveObject->OnTryingInteractionWhenClosed.Subscribe(this, &InteractionLock::TryInteraction);
    interactiveObject->OnInteracted.Subscribe(this, &InteractionLock::Interacted);
}

void InteractionLock::TryInteraction()
{
    // Conditions that are met complete at the attempt, even while others still keep the object
    // closed.
    for (const auto& condition : conditions) {
        if (!condition->IsLocked())
            condition->Activate();
    }
    // Asked after the activations, since their completion may have changed a condition. This
    // attempt only opens the object; the next one uses it. With no conditions the first attempt
    // ends here.
    if (!IsLocked()) {
        interactiveObject->SetIsClosed(false);
        return;
    }
    // The first match in list order speaks. If A is met while B and C are not, B's message is
    // said. A condition that was activated and has locked again is passed over, so there may be
    // nothing to say.
    const auto unmet = std::ranges::find_if(
        conditions, [](const auto& condition) { return condition->IsLocked() && !condition->IsActivated(); });
    if (unmet != conditions.end())
        messageSender->SaySinglePhrase((*unmet)->Message());
}

void InteractionLock::StateChanged()
{
    // Works both ways: a condition that locks again closes the object again.
    interactiveObject->SetIsClosed(IsLocked());
}

void InteractionLock::Interacted()
{
    for (const auto& condition : conditions)
        condition->Activate();
}

bool InteractionLock::IsLocked() const
{
    // False for an empty list, which therefore counts as met.
    return std::ranges::any_of(conditions, [](const auto& condition) { return condition->IsLocked(); });
}

} // namespace CodeBase::InteractiveLock
