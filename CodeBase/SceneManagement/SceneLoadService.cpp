#include "CodeBase/SceneManagement/SceneLoadService.h"

#include "Engine/Core/Clock.h"

namespace CodeBase::SceneManagement {
namespace {

constexpr float TransitSeconds = 3.5f;

} // namespace

SceneLoadService::SceneLoadService(ResourceManagement::ILoadingService& loadingService,
                                   Configs::ISceneConfigs& sceneConfigs, LoadingScreen& loadingScreen)
    : _loadingService(loadingService), _sceneConfigs(sceneConfigs), _loadingScreen(loadingScreen)
{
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
    co_await transit;
    co_await _loadingScreen.Hide();
    Engine::Time::SetScale(1);
}

Engine::Task<> SceneLoadService::RestartScene()
{
    if (!_currentScene)
        throw std::logic_error("no scene has been loaded that could be restarted");
    co_await LoadScene(*_currentScene);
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

} // namespace CodeBase::SceneManagement
