#pragma once

#include "CodeBase/Configs/Scenes/ISceneConfigs.h"
#include "CodeBase/ResourceManagement/Loading/ILoadingService.h"
#include "CodeBase/SceneManagement/ISceneLoadService.h"
#include "CodeBase/SceneManagement/LoadingScreen.h"

namespace CodeBase::SceneManagement {

/// Takes every change of scene through the empty scene, behind the loading screen.
class SceneLoadService : public Engine::Owner, public ISceneLoadService {
public:
    SceneLoadService(ResourceManagement::ILoadingService& loadingService, Configs::ISceneConfigs& sceneConfigs,
                     LoadingScreen& loadingScreen);

    Engine::Task<> LoadScene(Configs::SceneConfig& levelConfig) override;
    Engine::Task<> RestartScene() override;

private:
    Engine::Task<> Transit(Configs::SceneConfig& levelConfig);

    ResourceManagement::ILoadingService& _loadingService;
    Configs::ISceneConfigs& _sceneConfigs;
    LoadingScreen& _loadingScreen;
    Configs::SceneConfig* _currentScene = nullptr;
    Configs::SceneConfig* _emptyScene = nullptr;
    std::optional<Engine::Task<>> _transit;
};

} // namespace CodeBase::SceneManagement
