/*
 * Brings a gameplay scene up in a fixed order and then drives its services. Start hands the
 * StartUp task to the scene load service. StartUp loads and constructs the services, prepares
 * player, inventory and cursor, starts the scene, and only then lifts the pause that the flow
 * begins with. From there Tick passes the frame time to the managed services until an ending
 * pauses it, and two HUD events lead out of the scene.
 */
#include "CodeBase/Gameplay/GameplayFlow.h"

#include "CodeBase/ADS/AdController.h"
#include "CodeBase/Configs/Scenes/ISceneConfigs.h"
#include "CodeBase/Endings/ISceneEndingHandler.h"
#include "CodeBase/Gameplay/SceneData/SceneDirector.h"
#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Input/ICursorProvider.h"
#include "CodeBase/Inventory/IInventoryObjectFactory.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/ResourceManagement/Loading/ScopeStart.h"
#include "CodeBase/SceneManagement/ISceneLoadService.h"
#include "Engine/Core/Clock.h"

namespace CodeBase::Gameplay {

GameplayFlow::GameplayFlow(ResourceManagement::ILoadingService& loadingService, Configs::ISceneConfigs& sceneConfigs,
                           SceneManagement::ISceneLoadService& sceneLoadService,
                           Inventory::IInventoryObjectFactory& inventoryObjectFactory,
                           Input::ICursorProvider& cursorProvider, Player::IPlayerHandler& playerHandler,
                           const Engine::RefList<ResourceManagement::ILoadUnit>& loadUnits,
                           SceneData::SceneDirector& sceneDirector, Hud::HudProxy& hudProxy,
                           Endings::ISceneEndingHandler& endingHandler, ADS::AdController& adController,
                           const Engine::RefList<Utility::IConstructed>& constructed,
                           const Engine::RefList<Utility::IManagedUpdate>& managedUpdates)
    : _loadingService(loadingService),
      _sceneConfigs(sceneConfigs),
      _sceneLoadService(sceneLoadService),
      _inventoryObjectFactory(inventoryObjectFactory),
      _cursorProvider(cursorProvider),
      _playerHandler(playerHandler),
      _loadUnits(loadUnits),
      _sceneDirector(sceneDirector),
      _hudProxy(hudProxy),
      _endingHandler(endingHandler),
      _adController(adController),
      _constructed(constructed),
      _managedUpdates(managedUpdates)
{
}

void GameplayFlow::Start()
{
    // Start doesn't wait for the task itself, so Tick may be called while the scene is still
    // loading.
    _sceneLoadService.WatchStart(StartUp());
}

Engine::Task<> GameplayFlow::StartUp()
{
    // The steps below run only once this has finished, so they find the services loaded and
    // constructed.
    co_await ResourceManagement::LoadAndConstruct(_loadingService, _loadUnits, _constructed);

    _hudProxy.OnRestart.Subscribe(this, &GameplayFlow::Restart);
    _hudProxy.OnMainMenu.Subscribe(this, &GameplayFlow::LoadMainMenu);
    _playerHandler.ResetPlayer();
    _inventoryObjectFactory.Initialize();
    _cursorProvider.HideCursor();
    _sceneDirector.StartScene();

    _sceneDirector.OnAdditionalLifeReceived.Subscribe(this, &GameplayFlow::Unpause);
    _endingHandler.OnEndingReceived.Subscribe(this, &GameplayFlow::Pause);
    // Comes last because the flow starts out paused: until here no managed service has been
    // ticked.
    Unpause();
}

void GameplayFlow::Tick()
{
    // Covers the time before StartUp is done as well as the time after an ending.
    if (_isPaused)
        return;
    // Read once, so that each service gets the same step within a frame.
    const float deltaTime = Engine::Time::Delta();
    for (const auto& service : _managedUpdates)
        service->Tick(deltaTime);
}

void GameplayFlow::Restart()
{
    _sceneLoadService.RestartScene();
    _adController.ShowInterstitial();
}

// Keeps the order of Restart: the scene change is requested first, then the ad.
void GameplayFlow::LoadMainMenu()
{
    _sceneLoadService.LoadScene(_sceneConfigs.MainMenuScene());
    _adController.ShowInterstitial();
}

} // namespace CodeBase::Gameplay
