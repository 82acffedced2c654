/*
 * Declares the entry point that the root scope registers. The container supplies the services and
 * the lists of things to load and construct, and Start sets them in motion.
 */
#pragma once

#include "CodeBase/Configs/Scenes/ISceneConfigs.h"
#include "CodeBase/ResourceManagement/Loading/ScopeStart.h"
#include "CodeBase/SceneManagement/ISceneLoadService.h"

namespace CodeBase::Bootstrap {

/// Starts the root's services, then goes to the main menu.
class BootstrapFlow : public Engine::Owner, public Engine::IEntryPoint {
public:
    BootstrapFlow(ResourceManagement::ILoadingService& loadingService, Configs::ISceneConfigs& sceneConfigs,
                  SceneManagement::ISceneLoadService& sceneLoadService,
                  const Engine::RefList<ResourceManagement::ILoadUnit>& loadUnits,
                  const Engine::RefList<Utility::IConstructed>& constructed);

    // Start cannot await, so the task is handed to the scene load service.
    void Start() override { _sceneLoadService.WatchStart(StartUp()); }

private:
    // The coroutine uses members after suspending, so this object must live until it finishes.
    Engine::Task<> StartUp();

    ResourceManagement::ILoadingService& _loadingService;
    Configs::ISceneConfigs& _sceneConfigs;
    SceneManagement::ISceneLoadService& _sceneLoadService;
    Engine::RefList<ResourceManagement::ILoadUnit> _loadUnits;
    Engine::RefList<Utility::IConstructed> _constructed;
};

} // namespace CodeBase::Bootstrap
