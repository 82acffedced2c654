/*
 * Declares the link between the menu's panels and the services behind them. It is a load unit and
 * an `IConstructed` at once, so its panels are loaded in one phase and wired in the next. Starting
 * the game leaves the class through an event, while settings, collection and difficulty are passed
 * straight to the view or service concerned.
 */
#pragma once

#include "CodeBase/ADS/AdController.h"
#include "CodeBase/Collectibles/UI/ICollectiblesViewProxy.h"
#include "CodeBase/Configs/Difficulty/IDifficulties.h"
#include "CodeBase/Configs/Settings/Audio/IAudioService.h"
#include "CodeBase/Configs/Settings/Graphics/IGraphicsService.h"
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Configs/Settings/Language/ILanguageService.h"
#include "CodeBase/MainMenu/UI/MainMenuView.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"
#include "CodeBase/SharedUI/SettingsView.h"

namespace CodeBase::MainMenu {

/// Loads the menu's panels and carries out what the player chooses in them.
class MainMenuController : public Engine::Owner, public ResourceManagement::ILoadUnit, public Utility::IConstructed {
public:
    MainMenuController(Configs::ISettingsProvider& settingsProvider, Configs::IAudioService& audioService,
                       SaveLoad::ISaveLoadService& saveLoadService, Configs::IGraphicsService& graphicsService,
                       Configs::ILanguageService& languageService,
                       Collectibles::UI::ICollectiblesViewProxy& collectiblesViewProxy,
                       Configs::IDifficulties& difficulties, ADS::AdController& adController,
                       DayNightMenuChanger& dayNightMenuChanger);

    /// True for the night.
    Engine::Event<bool> OnStart;

    // Fills both views and the saved data; nothing that uses them may run earlier.
    Engine::Task<> Load() override;
    void Construct() override;

    // Both accessors dereference without a check, so they are valid only after `Load` has set the
    // references.
    UI::MainMenuView& MainMenuView() const { return *_mainMenuView; }
    SharedUI::SettingsView& SettingsView() const { return *_settingsView; }

    void StartGameplay(bool nightScene);
    void ShowSettings() { SettingsView().Show(); }
    void ShowCollection() { _collectiblesViewProxy.Show(); }
    // The same provider supplies the difficulty that `Construct` gives the view as its first
    // selection.
    void ChangeDifficulty(const Configs::DifficultyConfig& config) { _settingsProvider.ChangeDifficulty(config); }

private:
    // Leaves `_additionalScenesData` set in either case, with the saved data or with a new default
    // that is saved at once.
    Engine::Task<> LoadAdditionalScenesData();

    // The services are held by reference and not owned, so they must outlive the controller.
    Configs::ISettingsProvider& _settingsProvider;
    Configs::IAudioService& _audioService;
    SaveLoad::ISaveLoadService& _saveLoadService;
    Configs::IGraphicsService& _graphicsService;
    Configs::ILanguageService& _languageService;
    Collectibles::UI::ICollectiblesViewProxy& _collectiblesViewProxy;
    Configs::IDifficulties& _difficulties;
    ADS::AdController& _adController;
    DayNightMenuChanger& _dayNightMenuChanger;
    Engine::Ref<UI::MainMenuView> _mainMenuView;
    Engine::Ref<SharedUI::SettingsView> _settingsView;
    // Shared with the menu view, and null until `Load` has run.
    std::shared_ptr<SaveLoad::AdditionalScenesData> _additionalScenesData;
};

} // namespace CodeBase::MainMenu
