/*
 * Binds the five scene entries to their field names in the asset; a scene without an entry is not
 * accepted.
 */
#include "CodeBase/Configs/Scenes/SceneConfigsRepository.h"

namespace CodeBase::Configs {

void SceneConfigsRepository::Describe(Engine::Fields& fields)
{
    fields.Required("mainMenuScene", mainMenuScene)
        .Required("gameplayScene", gameplayScene)
        .Required("cutsceneScene", cutsceneScene)
        .Required("emptyScene", emptyScene)
        .Required("nightScene", nightScene);
}

} // namespace CodeBase::Configs
