/*
 * Declares the menu's entry point. `Start` sets off the asynchronous `StartUp`, which prepares all
 * load units and constructed services and then connects the controller's start event to the scene
 * loader.
 */
#pragma once

#include "CodeBase/Configs/Scenes/ISceneConfigs.h"
#include "CodeBase/ResourceManagement/Loading/ScopeStart.h"
#include "CodeBase/SceneManagement/ISceneLoadService.h"

namespace CodeBase::MainMenu {

class MainMenuController;

/// Starts the menu's services, and loads the scene that the player chooses.
class MainMenuFlow : public Engine::Owner, public Engine::IEntryPoint {
public:
    MainMenuFlow(ResourceManagement::ILoadingService& loadingService, Configs::ISceneConfigs& sceneConfigs,
                 SceneManagement::ISceneLoadService& sceneLoadService, MainMenuController& mainMenuController,
                 const Engine::RefList<ResourceManagement::ILoadUnit>& loadUnits,
                 const Engine::RefList<Utility::IConstructed>& constructed);

    // `Start` returns nothing and cannot await, so the task is handed to the scene load service to
    // watch.
    void Start() override { _sceneLoadService.WatchStart(StartUp()); }

private:
    Engine::Task<> StartUp();
    void StartGameplay(bool nightScene);

    ResourceManagement::ILoadingService& _loadingService;
    Configs::ISceneConfigs& _sceneConfigs;
    SceneManagement::ISceneLoadService& _sceneLoadService;
    MainMenuController& _mainMenuController;
    // Unlike the services above, the two lists are held by value, so the flow has its own list
    // objects while `StartUp` is suspended.
    Engine::RefList<ResourceManagement::ILoadUnit> _loadUnits;
    Engine::RefList<Utility::IConstructed> _constructed;
};

} // namespace CodeBase::MainMenu
