/*
 * Loads the menu's panels and saved data, then connects the menu view's events to their handlers.
 * `Load` must finish before `Construct`, which dereferences the view and hands on the data.
 * Starting the game saves that data, raises `OnStart` for `MainMenuFlow` to load a scene, and then
 * asks for an interstitial ad.
 */
#include "CodeBase/MainMenu/MainMenuController.h"

#include "CodeBase/SharedUI/LoadPanel.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::MainMenu {

namespace AssetKeys = Utility::RuntimeConstants::AssetKeys;
using SaveLoad::AdditionalScenesData;

MainMenuController::MainMenuController(
    Configs::ISettingsProvider& settingsProvider, Configs::IAudioService& audioService,
    SaveLoad::ISaveLoadService& saveLoadService, Configs::IGraphicsService& graphicsService,
    Configs::ILanguageService& languageService, Collectibles::UI::ICollectiblesViewProxy& collectiblesViewProxy,
    Configs::IDifficulties& difficulties, ADS::AdController& adController, DayNightMenuChanger& dayNightMenuChanger)
    : _settingsProvider(settingsProvider),
      _audioService(audioService),
      _saveLoadService(saveLoadService),
      _graphicsService(graphicsService),
      _languageService(languageService),
      _collectiblesViewProxy(collectiblesViewProxy),
      _difficulties(difficulties),
      _adController(adController),
      _dayNightMenuChanger(dayNightMenuChanger)
{
}

Engine::Task<> MainMenuController::Load()
{
    _mainMenuView = co_await SharedUI::LoadPanel<UI::MainMenuView>(AssetKeys::UI::MainMenuView);
    _settingsView = co_await SharedUI::LoadPanel<SharedUI::SettingsView>(AssetKeys::UI::SettingsView);
    // The accessor dereferences `_settingsView`, so this can only follow the load above.
    SettingsView().Construct(_settingsProvider, _audioService, _saveLoadService, _graphicsService, _languageService);
    SettingsView().HideMenuButton();
    co_await LoadAdditionalScenesData();
}

Engine::Task<> MainMenuController::LoadAdditionalScenesData()
{
    _additionalScenesData = co_await _saveLoadService.LoadData<AdditionalScenesData>(AdditionalScenesData::InternalKey);
    // Saved data was found and is used as it is; the lines below run only when there is none.
    if (_additionalScenesData)
        co_return;
    // A default object takes the place of the missing save, because `StartGameplay` dereferences
    // the pointer without a check.
    _additionalScenesData = std::make_shared<AdditionalScenesData>();
    co_await _saveLoadService.SaveData(*_additionalScenesData);
    co_await _saveLoadService.SaveCashedData();
}

void MainMenuController::Construct()
{
    UI::MainMenuView& view = MainMenuView();
    // The view receives the pointer, not a copy of the data, so a change made through it is
    // included in what `StartGameplay` saves.
    view.Construct(_difficulties.Difficulties(), _settingsProvider.DifficultyConfig(), _additionalScenesData,
                   _dayNightMenuChanger);
    view.OnStart.Subscribe(this, &MainMenuController::StartGameplay);
    view.OnShowSettings.Subscribe(this, &MainMenuController::ShowSettings);
    view.OnShowCollection.Subscribe(this, &MainMenuController::ShowCollection);
    view.OnDifficultyChanged.Subscribe(this, &MainMenuController::ChangeDifficulty);
}

void MainMenuController::StartGameplay(bool nightScene)
{
    // Unlike in `LoadAdditionalScenesData`, the two saves are not awaited: `OnStart` is raised
    // without waiting for their results.
    _saveLoadService.SaveData(*_additionalScenesData);
    _saveLoadService.SaveCashedData();
    OnStart(nightScene);
    _adController.ShowInterstitial();
}

} // namespace CodeBase::MainMenu
