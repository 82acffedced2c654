/*
 * Declares the main menu's view, which decides for itself what to show but leaves starting the
 * game, settings, collection and difficulty to subscribers of its events. Construct hands it the
 * difficulties, the unlock data and the day/night changer; from then on its handlers run from the
 * widgets' own events.
 */
#pragma once

#include "CodeBase/MainMenu/DayNightMenuChanger.h"
#include "CodeBase/MainMenu/UI/ActsView.h"
#include "CodeBase/SaveLoad/AdditionalScenesData.h"

namespace Engine {
class Animator;
class AudioSource;
class Button;
class Toggle;
} // namespace Engine

namespace CodeBase::MainMenu::UI {

/// The menu's buttons, the act chooser and the switch between day and night.
class MainMenuView : public SharedUI::UiPanel {
public:
    /// True for the night.
    Engine::Event<bool> OnStart;
    Engine::Event<> OnShowSettings;
    Engine::Event<> OnShowCollection;
    // Passes on the reference that acts raised; the view keeps no copy of the chosen difficulty.
    Engine::Event<const Configs::DifficultyConfig&> OnDifficultyChanged;

    void Construct(std::span<const Configs::DifficultyConfig> difficulties, const Configs::DifficultyConfig& selected,
                   std::shared_ptr<const SaveLoad::AdditionalScenesData> additionalScenesData,
                   DayNightMenuChanger& dayNightMenuChanger);

    // Takes the toggle's new state, so true is day here, while true in OnStart is night.
    void HandleNightToggle(bool isDay);
    void StartGame();
    void ShowSettings() { OnShowSettings(); }
    void ShowCollection() { OnShowCollection(); }
    void SelectAct();
    void ReturnToMain();

private:
    void Describe(Engine::Fields& fields) override;
    void RefuseNight();

    Engine::Ref<Engine::Button> selectActBtn;
    Engine::Ref<Engine::Button> startGameBtn;
    Engine::Ref<Engine::Button> settingsBtn;
    Engine::Ref<Engine::Button> collectionBtn;
    Engine::Ref<Engine::Button> returnToMainButtons;
    Engine::Ref<ActsView> acts;
    Engine::Ref<SharedUI::UiPanel> mainButtons;
    /// On by day.
    Engine::Ref<Engine::Toggle> nightToggle;
    Engine::Ref<Engine::Animator> nightWarning;
    Engine::Ref<Engine::AudioSource> warningSource;
    // Shared and read-only: the view keeps the data alive but cannot unlock the night itself.
    std::shared_ptr<const SaveLoad::AdditionalScenesData> _additionalScenesData;
    // Set in Construct and used without a check when the toggle changes.
    Engine::Ref<DayNightMenuChanger> _dayNightMenuChanger;
};

} // namespace CodeBase::MainMenu::UI
