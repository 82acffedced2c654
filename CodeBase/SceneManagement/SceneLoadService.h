#pragma once

#include "CodeBase/Configs/Scenes/ISceneConfigs.h"
#include "CodeBase/Input/ICursorProvider.h"
#include "CodeBase/ResourceManagement/Loading/ILoadingService.h"
#include "CodeBase/SceneManagement/ISceneLoadService.h"
#include "CodeBase/SceneManagement/LoadingScreen.h"

namespace CodeBase::SceneManagement {

/// Takes every change of scene through the empty scene, behind the loading screen. A scene that cannot be loaded or
/// started is given up there: the loading screen tells the player why and offers the way back to the main menu, or,
/// when the menu is what failed, out of the game.
class SceneLoadService : public Engine::Owner, public ISceneLoadService {
public:
    SceneLoadService(ResourceManagement::ILoadingService& loadingService, Configs::ISceneConfigs& sceneConfigs,
                     LoadingScreen& loadingScreen, Input::ICursorProvider& cursorProvider);

    Engine::Task<> LoadScene(Configs::SceneConfig& levelConfig) override;
    Engine::Task<> RestartScene() override;
    Engine::Task<> WatchStart(Engine::Task<> start) override;

private:
    Engine::Task<> Transit(Configs::SceneConfig& levelConfig);
    void GiveUp(const std::exception& fault);
    /// False at start-up and for the main menu itself, when there is nothing to go back to.
    bool CanGoBack() const;
    void GoBack();

    ResourceManagement::ILoadingService& _loadingService;
    Configs::ISceneConfigs& _sceneConfigs;
    LoadingScreen& _loadingScreen;
    Input::ICursorProvider& _cursorProvider;
    Configs::SceneConfig* _currentScene = nullptr;
    Configs::SceneConfig* _emptyScene = nullptr;
    std::optional<Engine::Task<>> _transit;
};

} // namespace CodeBase::SceneManagement
