#pragma once

#include "CodeBase/Configs/Scenes/SceneConfig.h"

namespace CodeBase::SceneManagement {

class ISceneLoadService {
public:
    virtual ~ISceneLoadService() = default;
    /// Ends when the loading screen has faded out. Ignored while another scene is on its way.
    virtual Engine::Task<> LoadScene(Configs::SceneConfig& levelConfig) = 0;
    virtual Engine::Task<> RestartScene() = 0;
    /// Follows the start of the scene that has just been loaded, its loads and its wiring. If that fails, the scene is
    /// given up behind the loading screen, which says why and leads back to the main menu.
    virtual Engine::Task<> WatchStart(Engine::Task<> start) = 0;
};

} // namespace CodeBase::SceneManagement
