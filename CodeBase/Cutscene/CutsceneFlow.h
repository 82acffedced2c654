/*
 * Serves as the intro scene's entry point, which starts its services, ticks them and hands over to
 * the gameplay scene. Start gives the StartUp task to the scene load service, and Tick does
 * nothing until that task has set _isInitiated. After that, whichever way out is used first ends
 * the scene.
 */
#pragma once

#include "CodeBase/Configs/Scenes/ISceneConfigs.h"
#include "CodeBase/Cutscene/CutsceneCamera.h"
#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "CodeBase/Cutscene/UI/CutsceneHud.h"
#include "CodeBase/Input/ICursorProvider.h"
#include "CodeBase/ResourceManagement/Loading/ScopeStart.h"
#include "CodeBase/SceneManagement/ISceneLoadService.h"

namespace CodeBase::Cutscene {

/// Plays the intro, and goes on to the game when it ends or is skipped.
class CutsceneFlow : public Engine::Owner, public Engine::IEntryPoint {
public:
    CutsceneFlow(ResourceManagement::ILoadingService& loadingService, Configs::ISceneConfigs& sceneConfigs,
                 SceneManagement::ISceneLoadService& sceneLoadService, Input::ICursorProvider& cursorProvider,
                 CutsceneStarter& cutsceneStarter, UI::CutsceneHud& cutsceneHud, CutsceneCamera& cutsceneCamera,
                 Input::IInputSystem& inputSystem, const Engine::RefList<ResourceManagement::ILoadUnit>& loadUnits,
                 const Engine::RefList<Utility::IConstructed>& constructed,
                 const Engine::RefList<Utility::IManagedUpdate>& managedUpdates);

    // Returns while StartUp may still be loading, which is why Tick needs its own check.
    void Start() override { _sceneLoadService.WatchStart(StartUp()); }
    void Tick() override;

private:
    Engine::Task<> StartUp();
    // Handles all three events, so it has to bear repeated calls.
    void LoadGameplay();

    ResourceManagement::ILoadingService& _loadingService;
    Configs::ISceneConfigs& _sceneConfigs;
    SceneManagement::ISceneLoadService& _sceneLoadService;
    Input::ICursorProvider& _cursorProvider;
    CutsceneStarter& _cutsceneStarter;
    UI::CutsceneHud& _cutsceneHud;
    Input::IInputSystem& _inputSystem;
    // The lists are held by value, so they do not depend on the constructor's arguments living on.
    Engine::RefList<ResourceManagement::ILoadUnit> _loadUnits;
    Engine::RefList<Utility::IConstructed> _constructed;
    Engine::RefList<Utility::IManagedUpdate> _managedUpdates;
    // Becomes true once the services are constructed and the events subscribed, just before Play.
    bool _isInitiated = false;
    // Set by the first LoadGameplay and not reset, so one flow asks for the next scene at most
    // once.
    bool _sceneLoading = false;
};

} // namespace CodeBase::Cutscene
