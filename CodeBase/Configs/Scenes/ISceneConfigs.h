#pragma once

namespace CodeBase::Configs {

class SceneConfig;

/// The five scenes of the game. The configs live for the whole run.
class ISceneConfigs {
public:
    virtual ~ISceneConfigs() = default;
    virtual SceneConfig& MainMenuScene() = 0;
    virtual SceneConfig& GameplayScene() = 0;
    virtual SceneConfig& CutsceneScene() = 0;
    virtual SceneConfig& EmptyScene() = 0;
    virtual SceneConfig& NightScene() = 0;
};

} // namespace CodeBase::Configs
