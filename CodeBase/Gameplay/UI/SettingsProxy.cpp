/*
 * Connects the settings panel to the running game: opening it freezes time and takes control from
 * the player, closing it gives both back. Load has to finish before Construct, which uses the
 * panel that Load stores. After that, events from the panel and the escape key drive the rest.
 */
#include "CodeBase/Gameplay/UI/SettingsProxy.h"

#include "CodeBase/ADS/AdController.h"
#include "CodeBase/Configs/Scenes/ISceneConfigs.h"
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Interactive/IInteractiveSystem.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "CodeBase/SceneManagement/ISceneLoadService.h"
#include "CodeBase/SharedUI/LoadPanel.h"
#include "CodeBase/Utility/RuntimeConstants.h"
#include "Engine/Core/Clock.h"

namespace CodeBase::Gameplay::UI {

SettingsProxy::SettingsProxy(Configs::ISettingsProvider& settingsProvider, Input::IInputSystem& inputSystem,
                             Player::IPlayerStateHandler& playerStateHandler, Configs::IAudioService& audioService,
                             SaveLoad::ISaveLoadService& saveLoadService, Configs::IGraphicsService& graphicsService,
                             Configs::ILanguageService& languageService,
                             Interactive::IInteractiveSystem& interactiveSystem,
                             SceneManagement::ISceneLoadService& sceneLoadService, Configs::ISceneConfigs& sceneConfigs,
                             ADS::AdController& adController)
    : _settingsProvider(settingsProvider),
      _inputSystem(inputSystem),
      _playerStateHandler(playerStateHandler),
      _audioService(audioService),
      _saveLoadService(saveLoadService),
      _graphicsService(graphicsService),
      _languageService(languageService),
      _interactiveSystem(interactiveSystem),
      _sceneLoadService(sceneLoadService),
      _sceneConfigs(sceneConfigs),
      _adController(adController)
{
}

Engine::Task<> SettingsProxy::Load()
{
    _settingsView = co_await SharedUI::LoadHiddenPanel<SharedUI::SettingsView>(
        Utility::RuntimeConstants::AssetKeys::UI::SettingsView);
    _settingsView->HideLocalSelector();
    _settingsView->OnInputSettingsChanged.Subscribe(this, &SettingsProxy::ChangePlayerInput);
}

void SettingsProxy::Construct()
{
    // The panel gets its services before escape can open it.
    _settingsView->Construct(_settingsProvider, _audioService, _saveLoadService, _graphicsService, _languageService);
    _settingsView->OnClose.Subscribe(this, &SettingsProxy::SettingsClosed);
    _settingsView->OnMenu.Subscribe(this, &SettingsProxy::LoadMainMenu);
    _inputSystem.OnEscapePressed.Subscribe(this, &SettingsProxy::ShowSettings);
    // The event only reports changes, so the settings already in force are applied once here.
    ChangePlayerInput();
}

void SettingsProxy::ChangePlayerInput()
{
    _playerStateHandler.SetCameraDumping(_settingsProvider.InputSettings().cameraDumping);
    _playerStateHandler.UpdateSettings();
}

void SettingsProxy::ShowSettings()
{
    // A second escape press while the panel is open ends here, so the suspend and the hold are not
    // applied twice.
    if (std::exchange(_settingsOpened, true))
        return;
    Engine::Time::SetScale(0);
    // This object is passed as the owner of the suspend and of the hold below, so SettingsClosed
    // must pass the same one to undo them.
    _interactiveSystem.Suspend(*this);
    _settingsView->Show();
    _playerStateHandler.HoldUiState(*this);
}

void SettingsProxy::SettingsClosed()
{
    // Cleared so that the next escape press can open the panel again.
    _settingsOpened = false;
    Engine::Time::SetScale(1);
    _playerStateHandler.ReleaseUiState(*this);
    _interactiveSystem.Resume(*this);
    // Comes last, after time and the controls have been given back.
    _adController.ShowInterstitial();
}

void SettingsProxy::LoadMainMenu()
{
    _sceneLoadService.LoadScene(_sceneConfigs.MainMenuScene());
}

} // namespace CodeBase::Gameplay::UI
