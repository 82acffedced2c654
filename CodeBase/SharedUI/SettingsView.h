#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Button;
class Dropdown;
class Slider;
class Toggle;
} // namespace Engine

namespace CodeBase::Configs {
class IAudioService;
class IGraphicsService;
class ILanguageService;
class ISettingsProvider;
} // namespace CodeBase::Configs

namespace CodeBase::SaveLoad {
class ISaveLoadService;
}

namespace CodeBase::SharedUI {

/// The settings screen of the menu and of the game. Each control applies and saves its setting at once.
class SettingsView : public UiPanel {
public:
    /// Raised once the panel has hidden itself.
    Engine::Event<> OnClose;
    Engine::Event<> OnMenu;
    /// Raised once the change has been saved.
    Engine::Event<> OnInputSettingsChanged;

    /// Shows the present settings in the controls, then hides the panel.
    void Construct(Configs::ISettingsProvider& settingsProvider, Configs::IAudioService& audioService,
                   SaveLoad::ISaveLoadService& saveLoadService, Configs::IGraphicsService& graphicsService,
                   Configs::ILanguageService& languageService);
    void HideMenuButton();
    void HideLocalSelector();

private:
    void Describe(Engine::Fields& fields) override;
    void ConstructSounds();
    void ConstructInput();
    void ConstructLists();
    void ConstructLanguage();
    void ConstructGraphicsQuality();

    void MuteMusic(bool isOn);
    void MuteSfx(bool isOn);
    void ChangeSensitivity(float value);
    void ChangeCameraDumping(bool value);
    Engine::Task<> SaveInputSettings();
    void LocaleSelected(int index);
    void ChangeGraphics(int index);
    void Close();

    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Dropdown> languageDropdown;
    Engine::Ref<Engine::Slider> sensitivity;
    /// Both are on while the sound is heard.
    Engine::Ref<Engine::Toggle> muteMusic;
    Engine::Ref<Engine::Toggle> muteSfx;
    Engine::Ref<Engine::Toggle> cameraDumping;
    Engine::Ref<Engine::Button> mainMenuButton;
    Engine::Ref<Engine::Dropdown> graphicsQuality;
    Engine::Ref<Configs::IAudioService> _audioService;
    Engine::Ref<Configs::ISettingsProvider> _settingsProvider;
    Engine::Ref<SaveLoad::ISaveLoadService> _saveLoadService;
    Engine::Ref<Configs::IGraphicsService> _graphicsService;
    Engine::Ref<Configs::ILanguageService> _languageService;
};

} // namespace CodeBase::SharedUI
