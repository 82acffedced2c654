/*
 * Brings the menu up and leaves it again: it loads and constructs the registered units, then waits
 * for the controller's `OnStart` to load a scene.
 */
#include "CodeBase/MainMenu/MainMenuFlow.h"

#include "CodeBase/MainMenu/MainMenuController.h"

namespace CodeBase::MainMenu {

MainMenuFlow::MainMenuFlow(ResourceManagement::ILoadingService& loadingService, Configs::ISceneConfigs& sceneConfigs,
                           SceneManagement::ISceneLoadService& sceneLoadService, MainMenuController& mainMenuController,
                           const Engine::RefList<ResourceManagement::ILoadUnit>& loadUnits,
                           const Engine::RefList<Utility::IConstructed>& constructed)
    : _loadingService(loadingService),
      _sceneConfigs(sceneConfigs),
      _sceneLoadService(sceneLoadService),
      _mainMenuController(mainMenuController),
      _loadUnits(loadUnits),
      _constructed(constructed)
{
}

Engine::Task<> MainMenuFlow::StartUp()
{
    co_await ResourceManagement::LoadAndConstruct(_loadingService, _loadUnits, _constructed);
    // Subscribed only after loading and construction, so a scene change cannot be set off from
    // here while the menu is still being built.
    _mainMenuController.OnStart.Subscribe(this, &MainMenuFlow::StartGameplay);
}

void MainMenuFlow::StartGameplay(bool nightScene)
{
    // True leads to the night scene; false leads to the cutscene's scene.
    _sceneLoadService.LoadScene(nightScene ? _sceneConfigs.NightScene() : _sceneConfigs.CutsceneScene());
}

} // namespace CodeBase::MainMenu
