#include "CodeBase/SceneManagement/SceneLoadService.h"

#include "CodeBase/SceneManagement/SceneFailureView.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"

namespace CodeBase::SceneManagement {
namespace {

constexpr float TransitSeconds = 3.5f;
/// A game that had to stop because it could not start says so to whoever started it.
constexpr int ExitStatusAfterFailure = 1;

} // namespace

SceneLoadService::SceneLoadService(ResourceManagement::ILoadingService& loadingService,
                                   Configs::ISceneConfigs& sceneConfigs, LoadingScreen& loadingScreen,
                                   Input::ICursorProvider& cursorProvider)
    : _loadingService(loadingService),
      _sceneConfigs(sceneConfigs),
      _loadingScreen(loadingScreen),
      _cursorProvider(cursorProvider)
{
    if (SceneFailureView* failureView = _loadingScreen.FailureView()) {
        failureView->OnBack.Subscribe(this, &SceneLoadService::GoBack);
        failureView->OnQuit.Subscribe(this, [] { Engine::Device::Quit(); });
    }
}

Engine::Task<> SceneLoadService::LoadScene(Configs::SceneConfig& levelConfig)
{
    // Only the transit shuts out other requests: the new scene may ask to leave while the overlay is still fading.
    if (_transit && !_transit->IsDone())
        co_return;
    _currentScene = &levelConfig;
    if (!_emptyScene)
        _emptyScene = &_sceneConfigs.EmptyScene();

    const Engine::Task<> transit = _transit.emplace(Transit(levelConfig));
    try {
        co_await transit;
    } catch (const std::exception& fault) {
        GiveUp(fault);
        co_return;
    }
    co_await _loadingScreen.Hide();
    Engine::Time::SetScale(1);
}

Engine::Task<> SceneLoadService::RestartScene()
{
    if (!_currentScene)
        throw std::logic_error("no scene has been loaded that could be restarted");
    co_await LoadScene(*_currentScene);
}

Engine::Task<> SceneLoadService::WatchStart(Engine::Task<> start)
{
    try {
        co_await start;
    } catch (const std::exception& fault) {
        GiveUp(fault);
    }
}

Engine::Task<> SceneLoadService::Transit(Configs::SceneConfig& levelConfig)
{
    co_await _loadingScreen.Show();
    co_await _loadingService.Load(*_emptyScene);
    // The scene that has just ended shares the overlay, and may have begun to fade it out.
    _loadingScreen.ShowAtOnce();
    co_await Engine::RealSeconds(TransitSeconds);
    co_await _loadingService.Load(levelConfig);
}

void SceneLoadService::GiveUp(const std::exception& fault)
{
    Engine::Log::Exception(fault);
    _cursorProvider.ShowCursor();
    const bool canGoBack = CanGoBack();
    if (!canGoBack)
        Engine::Device::SetExitStatus(ExitStatusAfterFailure);
    _loadingScreen.ShowFailure(fault.what(), canGoBack);
    // Whatever got into the world would go on playing and listening behind the overlay. At start-up nothing of ours
    // is there: the start-up scene holds the root.
    if (_currentScene)
        _loadingService.Load(*_emptyScene);
}

bool SceneLoadService::CanGoBack() const
{
    return _currentScene && _currentScene != &_sceneConfigs.MainMenuScene();
}

void SceneLoadService::GoBack()
{
    LoadScene(_sceneConfigs.MainMenuScene());
}

} // namespace CodeBase::SceneManagement
