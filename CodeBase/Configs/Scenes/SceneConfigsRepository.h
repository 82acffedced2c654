#pragma once

#include "CodeBase/Configs/Scenes/ISceneConfigs.h"
#include "CodeBase/Configs/Scenes/SceneConfig.h"

namespace CodeBase::Configs {

/// Which scene each step of the game loads. Play in the main menu starts `cutsceneScene`, which leads to
/// `gameplayScene` when it ends or is skipped; the night button starts `nightScene`.
class SceneConfigsRepository : public Engine::Asset, public ISceneConfigs {
public:
    SceneConfig& MainMenuScene() override { return mainMenuScene; }
    SceneConfig& GameplayScene() override { return gameplayScene; }
    SceneConfig& CutsceneScene() override { return cutsceneScene; }
    SceneConfig& EmptyScene() override { return emptyScene; }
    SceneConfig& NightScene() override { return nightScene; }

private:
    void Describe(Engine::Fields& fields) override;

    SceneConfig mainMenuScene;
    SceneConfig gameplayScene;
    SceneConfig cutsceneScene;
    SceneConfig emptyScene;
    SceneConfig nightScene;
};

} // namespace CodeBase::Configs
