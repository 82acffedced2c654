/*
 * Says a random line the first time the lock is disabled, and a fixed one at each completion.
 */
#include "CodeBase/Gameplay/Interactive/Components/LockMessage.h"

#include "Engine/Core/Random.h"

namespace CodeBase::Gameplay::Interactive::Components {

void LockMessage::Describe(Engine::Fields& fields)
{
    fields.Required("lockComponent", lockComponent, Engine::Sibling)
        .Required("messageSender", messageSender)
        .NotEmpty("disableMessages", disableMessages)
        .Required("completeMessage", completeMessage);
}

void LockMessage::OnCreate()
{
    lockComponent->OnDisabled.Subscribe(this, &LockMessage::Disabled);
    lockComponent->OnCompleted.Subscribe(this, &LockMessage::Completed);
}

void LockMessage::Disabled()
{
    // The exchange clears the flag on the first call even if the list is empty. The second test
    // keeps Index from being asked to pick from 0 entries.
    if (std::exchange(_needSayPhrase, false) && !disableMessages.empty())
        messageSender->SaySinglePhrase(disableMessages[Engine::Random::Index(disableMessages.size())]);
}

void LockMessage::Completed()
{
    // Leaves _needSayPhrase alone, so being solved doesn't use up the other comment.
    messageSender->SaySinglePhrase(completeMessage);
}

} // namespace CodeBase::Gameplay::Interactive::Components
