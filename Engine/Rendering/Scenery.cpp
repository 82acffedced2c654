/*
 * Blends the environment into a default look at full weight, then the volumes in rising priority,
 * so the highest is applied last.
 */
#include "Engine/Rendering/Scenery.h"

#include "Engine/Rendering/Environment.h"
#include "Engine/Rendering/PostVolume.h"

namespace Engine {

Look Scenery::CurrentLook() const
{
    Look look;
    if (const Environment* environment = CurrentEnvironment())
        environment->Settings().BlendInto(look, 1);
    for (const PostVolume* volume : volumes.All())
        volume->BlendInto(look);
    return look;
}

} // namespace Engine
