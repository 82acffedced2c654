#include "Engine/Rendering/Visual.h"

#include "Engine/Rendering/RenderSystem.h"

namespace Engine {

void Visual::OnEnable()
{
    RenderSystem::Current().Scenery().visuals.Add(this);
}

void Visual::OnDisable()
{
    RenderSystem::Current().Scenery().visuals.Remove(this);
}

} // namespace Engine
