/*
 * Runs the start sequence as one coroutine: services load and are constructed, and only then is
 * the main menu requested.
 */
#include "CodeBase/Bootstrap/BootstrapFlow.h"

namespace CodeBase::Bootstrap {

BootstrapFlow::BootstrapFlow(ResourceManagement::ILoadingService& loadingService, Configs::ISceneConfigs& sceneConfigs,
                             SceneManagement::ISceneLoadService& sceneLoadService,
                             const Engine::RefList<ResourceManagement::ILoadUnit>& loadUnits,
                             const Engine::RefList<Utility::IConstructed>& constructed)
    : _loadingService(loadingService),
      _sceneConfigs(sceneConfigs),
      _sceneLoadService(sceneLoadService),
      _loadUnits(loadUnits),
      _constructed(constructed)
{
}

Engine::Task<> BootstrapFlow::StartUp()
{
    co_await ResourceManagement::LoadAndConstruct(_loadingService, _loadUnits, _constructed);
    // The scene is looked up after the first await because BootstrapScope registers the scene
    // configs as a load unit too.
    co_await _sceneLoadService.LoadScene(_sceneConfigs.MainMenuScene());
}

} // namespace CodeBase::Bootstrap
