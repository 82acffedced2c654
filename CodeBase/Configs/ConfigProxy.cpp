/*
 * Loads the scene, sound and difficulty repositories one after another, on the first call only.
 */
#include "CodeBase/Configs/ConfigProxy.h"

#include "CodeBase/ResourceManagement/AssetService.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Configs {

Engine::Task<> ConfigProxy::Load()
{
    namespace Keys = Utility::RuntimeConstants::AssetKeys::Configs;
    using ResourceManagement::AssetService::Resources;

    // The exchange sets the flag and returns its old value: the first call gets false and goes on,
    // later ones get true and leave.
    if (std::exchange(_isLoaded, true))
        co_return;
    _sceneConfigsRepository = *co_await Resources.Load<SceneConfigsRepository>(Keys::SceneConfigsRepository);
    _sfxRepository = *co_await Resources.Load<SfxRepository>(Keys::SfxRepository);
    _difficultyConfigsRepository =
        *co_await Resources.Load<DifficultyConfigsRepository>(Keys::DifficultyConfigsRepository);
}

} // namespace CodeBase::Configs
