/*
 * Puts scene, sound and difficulty settings behind one object that implements an interface for
 * each. Load fetches the three repositories, and the getters then pass their calls on to the
 * matching one. Callers receive references to the entries themselves, not copies.
 */
#pragma once

#include "CodeBase/Configs/Audio/ISfxConfigs.h"
#include "CodeBase/Configs/Audio/SfxRepository.h"
#include "CodeBase/Configs/Difficulty/DifficultyConfigsRepository.h"
#include "CodeBase/Configs/Difficulty/IDifficulties.h"
#include "CodeBase/Configs/Scenes/SceneConfigsRepository.h"
#include "Engine/Core/Ref.h"

namespace CodeBase::Configs {

/// Loads the three repositories once and answers for them. A getter throws while its repository is missing.
class ConfigProxy : public Engine::Owner,
                    public ResourceManagement::ILoadUnit,
                    public ISceneConfigs,
                    public ISfxConfigs,
                    public IDifficulties {
public:
    // Must finish before the getters are used, since they read what it stores.
    Engine::Task<> Load() override;

    // Not const, because loading a scene goes through SceneConfig::Load, which is not a const
    // method.
    SceneConfig& MainMenuScene() override { return _sceneConfigsRepository->MainMenuScene(); }
    SceneConfig& GameplayScene() override { return _sceneConfigsRepository->GameplayScene(); }
    SceneConfig& CutsceneScene() override { return _sceneConfigsRepository->CutsceneScene(); }
    SceneConfig& EmptyScene() override { return _sceneConfigsRepository->EmptyScene(); }
    SceneConfig& NightScene() override { return _sceneConfigsRepository->NightScene(); }

    const std::vector<SfxConfig>& SfxConfigs() const override { return _sfxRepository->SfxConfigs(); }
    // Returns the entry itself, so a clip that the caller loads through it stays there for the
    // next lookup of that type.
    SfxConfig& operator[](SfxType type) override { return (*_sfxRepository)[type]; }

    const std::vector<DifficultyConfig>& Difficulties() const override
    {
        return _difficultyConfigsRepository->Difficulties();
    }

private:
    // This reference and the next two are empty until Load fills them, in this order.
    Engine::Ref<SceneConfigsRepository> _sceneConfigsRepository;
    Engine::Ref<SfxRepository> _sfxRepository;
    Engine::Ref<DifficultyConfigsRepository> _difficultyConfigsRepository;
    bool _isLoaded = false;
};

} // namespace CodeBase::Configs
