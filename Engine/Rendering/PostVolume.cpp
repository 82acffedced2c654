/*
 * Describes the volume's data and keeps it in the scenery's roster while it runs. Its place there
 * is found from the priority on entry only.
 */
#include "Engine/Rendering/PostVolume.h"

#include "Engine/Rendering/RenderSystem.h"

namespace Engine {

void PostVolume::Describe(Fields& fields)
{
    settings.Describe(fields);
    fields.Ranged("weight", weight, 0, 1)
        .Optional("priority", priority)
        .Callable("SetWeight", this, &PostVolume::SetWeight);
}

void PostVolume::OnSwitchedOn()
{
    RenderSystem::Current().Scenery().volumes.Add(this, &PostVolume::Priority);
}

void PostVolume::OnSwitchedOff()
{
    RenderSystem::Current().Scenery().volumes.Remove(this);
}

} // namespace Engine
