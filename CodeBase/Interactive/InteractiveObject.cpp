/*
 * Describes a usable object's fields to the data and turns a use into events. `Interact` is the
 * single way in, for `InteractiveSystem` as well as for data that calls it by name.
 */
#include "CodeBase/Interactive/InteractiveObject.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"

#include <fmt/core.h>

namespace CodeBase::Interactive {
namespace {

constexpr float LongestInteractionDistance = 1000;

std::string NewGuid()
{
    // From the effects stream, so that adding an object never changes what the game draws.
    const std::uint64_t high = Engine::Random::EffectsStream().Bits();
    const std::uint64_t low = Engine::Random::EffectsStream().Bits();
    // Splits 128 bits into groups of 8, 4, 4, 4 and 12 hex digits. A shift binds tighter than `&`,
    // so a `high` of 0x0123456789abcdef gives "01234567-89ab-cdef".
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xffff, low >> 48,
                       low & 0xffff'ffff'ffff);
}

} // namespace

void InteractiveObject::Describe(Engine::Fields& fields)
{
    fields.Optional("interactionPoint", interactionPoint, Engine::Self)
        .Ranged("interactionDistance", interactionDistance, 0, LongestInteractionDistance)
        .Optional("isActive", isActive)
        .Optional("isClosed", isClosed)
        .Optional("col", col, Engine::Sibling)
        .Optional("interactiveObjectID", interactiveObjectID, [this] { interactiveObjectID = NewGuid(); })
        .Optional("isDynamic", isDynamic)
        .Callable("Interact", this, &InteractiveObject::Interact)
        .Callable("SetIsActive", this, &InteractiveObject::SetIsActive)
        .Callable("SetIsClosed", this, &InteractiveObject::SetIsClosed);
}

void InteractiveObject::Interact()
{
    // `isActive` plays no part here; `InteractiveSystem` checks it before it calls this. A closed
    // object raises neither of the events below.
    if (isClosed) {
        OnTryingInteractionWhenClosed();
        return;
    }
    OnInteracted();
    OnInteractEvent(*this);
}

} // namespace CodeBase::Interactive
