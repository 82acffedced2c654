/*
 * Runs the intro scene: StartUp prepares the services, connects the ways out and starts the
 * cutscene, while Tick passes frames on to the updated objects. A skip on the HUD, the cutscene's
 * end and the E key all lead to LoadGameplay.
 */
#include "CodeBase/Cutscene/CutsceneFlow.h"

#include "Engine/Core/Clock.h"

namespace CodeBase::Cutscene {

// The unnamed camera is not kept; the flow reaches it through the lists, under the interfaces that
// the scope registers.
CutsceneFlow::CutsceneFlow(ResourceManagement::ILoadingService& loadingService, Configs::ISceneConfigs& sceneConfigs,
                           SceneManagement::ISceneLoadService& sceneLoadService, Input::ICursorProvider& cursorProvider,
                           CutsceneStarter& cutsceneStarter, UI::CutsceneHud& cutsceneHud, CutsceneCamera&,
                           Input::IInputSystem& inputSystem,
                           const Engine::RefList<ResourceManagement::ILoadUnit>& loadUnits,
                           const Engine::RefList<Utility::IConstructed>& constructed,
                           const Engine::RefList<Utility::IManagedUpdate>& managedUpdates)
    : _loadingService(loadingService),
      _sceneConfigs(sceneConfigs),
      _sceneLoadService(sceneLoadService),
      _cursorProvider(cursorProvider),
      _cutsceneStarter(cutsceneStarter),
      _cutsceneHud(cutsceneHud),
      _inputSystem(inputSystem),
      _loadUnits(loadUnits),
      _constructed(constructed),
      _managedUpdates(managedUpdates)
{
}

void CutsceneFlow::Tick()
{
    // Frames can arrive while StartUp still waits, when the camera, for one, has no transform yet.
    if (!_isInitiated)
        return;
    for (const auto& managed : _managedUpdates)
        managed->Tick(Engine::Time::Delta());
}

Engine::Task<> CutsceneFlow::StartUp()
{
    co_await ResourceManagement::LoadAndConstruct(_loadingService, _loadUnits, _constructed);
    _cursorProvider.HideCursor();
    // Subscribed before Play, so that even an end reported during that call is heard.
    _cutsceneHud.OnSkip.Subscribe(this, &CutsceneFlow::LoadGameplay);
    _cutsceneStarter.OnCutsceneEnded.Subscribe(this, &CutsceneFlow::LoadGameplay);
    _inputSystem.OnEPressed.Subscribe(this, &CutsceneFlow::LoadGameplay);
    _isInitiated = true;
    _cutsceneStarter.Play();
}

void CutsceneFlow::LoadGameplay()
{
    // The exchange sets the flag and returns its old value, so a skip just as the cutscene ends
    // still loads one scene.
    if (!std::exchange(_sceneLoading, true))
        _sceneLoadService.LoadScene(_sceneConfigs.GameplayScene());
}

} // namespace CodeBase::Cutscene
