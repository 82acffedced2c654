/*
 * Keeps the visual in the scenery's roster exactly while it runs.
 */
#include "Engine/Rendering/Visual.h"

#include "Engine/Rendering/RenderSystem.h"

namespace Engine {

void Visual::OnSwitchedOn()
{
    RenderSystem::Current().Scenery().visuals.Add(this);
}

void Visual::OnSwitchedOff()
{
    RenderSystem::Current().Scenery().visuals.Remove(this);
}

} // namespace Engine
