/*
 * Describes a scene by a required reference and loads it into the current world by that
 * reference's key.
 */
#include "CodeBase/Configs/Scenes/SceneConfig.h"

#include "Engine/Scene/World.h"

namespace CodeBase::Configs {

void SceneConfig::Describe(Engine::Fields& fields)
{
    fields.Required("sceneReference", sceneReference);
}

Engine::Task<> SceneConfig::Load()
{
    // Hands the world's task straight to the caller, who waits on it.
    return Engine::World::Current().LoadScene(sceneReference.key);
}

} // namespace CodeBase::Configs
