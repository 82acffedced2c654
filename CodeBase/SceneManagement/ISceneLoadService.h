#pragma once

#include "CodeBase/Configs/Scenes/SceneConfig.h"

namespace CodeBase::SceneManagement {

class ISceneLoadService {
public:
    virtual ~ISceneLoadService() = default;
    /// Ends when the loading screen has faded out. Ignored while another scene is on its way.
    virtual Engine::Task<> LoadScene(Configs::SceneConfig& levelConfig) = 0;
    virtual Engine::Task<> RestartScene() = 0;
};

} // namespace CodeBase::SceneManagement
