/*
 * Keeps the component in the scenery's list of environments just while it is switched on.
 */
#include "Engine/Rendering/Environment.h"

#include "Engine/Rendering/RenderSystem.h"

namespace Engine {

void Environment::Describe(Fields& fields)
{
    settings.Describe(fields);
    fields.Optional("litArea", litArea);
}

Bounds Environment::LitArea() const
{
    // The corners may come in either order: (4, 0, 1) and (1, 3, 0) give (1, 0, 0) to (4, 3, 1).
    return litArea ? Bounds{glm::min(litArea->from, litArea->to), glm::max(litArea->from, litArea->to)} : Bounds{};
}

void Environment::OnSwitchedOn()
{
    RenderSystem::Current().Scenery().environments.Add(this);
}

void Environment::OnSwitchedOff()
{
    RenderSystem::Current().Scenery().environments.Remove(this);
}

} // namespace Engine
