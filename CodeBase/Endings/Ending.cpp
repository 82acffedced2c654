#include "CodeBase/Endings/Ending.h"

namespace CodeBase::Endings {

void Ending::Describe(Engine::Fields& fields)
{
    fields.Required("endingKey", endingKey)
        .Optional("endingSprite", endingSprite)
        .Required("endingNumber", endingNumber)
        .Optional("unlockNight", unlockNight)
        .Callable("End", this, &Ending::End)
        .Callable("HideHud", this, &Ending::HideHud)
        .Callable("UnlockAdditional", this, &Ending::UnlockAdditional);
}

} // namespace CodeBase::Endings
