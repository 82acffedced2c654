/*
 * Ties the settings controls to the services behind them, in both directions. `Construct` stores
 * the services, fills the controls from the present settings and subscribes to their changes; the
 * handlers then pass each change back to the matching service. Values are filled in without
 * notifying, so that showing a setting is not taken for a choice by the player. The two dropdowns
 * hold translated labels, so they are rebuilt when the language changes, and their handlers work
 * with list positions instead of labels.
 */
#include "CodeBase/SharedUI/SettingsView.h"

#include "CodeBase/Configs/Settings/Audio/IAudioService.h"
#include "CodeBase/Configs/Settings/Graphics/IGraphicsService.h"
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Configs/Settings/Language/ILanguageService.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"
#include "CodeBase/Utility/RuntimeConstants.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"

namespace CodeBase::SharedUI {

namespace {

// Translates the key at the moment of the call. The result is a plain string that does not follow
// a later change of language.
std::string SettingsText(const std::string& key)
{
    return Engine::LocalizedString(Utility::RuntimeConstants::LocalizationTable::Settings, key).Text();
}

} // namespace

void SettingsView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("closeBtn", closeBtn)
        .Required("languageDropdown", languageDropdown)
        .Required("sensitivity", sensitivity)
        .Required("muteMusic", muteMusic)
        .Required("muteSfx", muteSfx)
        .Required("cameraDumping", cameraDumping)
        .Required("mainMenuButton", mainMenuButton)
        .Required("graphicsQuality", graphicsQuality);
}

void SettingsView::Construct(Configs::ISettingsProvider& settingsProvider, Configs::IAudioService& audioService,
                             SaveLoad::ISaveLoadService& saveLoadService, Configs::IGraphicsService& graphicsService,
                             Configs::ILanguageService& languageService)
{
    // The services are stored first, because the `Construct...` steps below read from them at
    // once.
    _settingsProvider = settingsProvider;
    _audioService = audioService;
    _saveLoadService = saveLoadService;
    _graphicsService = graphicsService;
    _languageService = languageService;

    ConstructSounds();
    ConstructInput();
    ConstructLists();
    languageDropdown->OnValueChanged.Subscribe(this, &SettingsView::LocaleSelected);
    graphicsQuality->OnValueChanged.Subscribe(this, &SettingsView::ChangeGraphics);
    closeBtn->OnClick.Subscribe(this, &SettingsView::Close);
    mainMenuButton->OnClick.Subscribe(this, [this] { OnMenu(); });
    Hide();
    // Only the lists are rebuilt on a change of language, since their labels are the texts this
    // class translates itself. The other controls keep their values and subscriptions.
    Engine::Localization::Current().OnLocaleChanged.Subscribe(this, &SettingsView::ConstructLists);
}

void SettingsView::HideMenuButton()
{
    mainMenuButton->Object().SetActive(false);
}

void SettingsView::HideLocalSelector()
{
    // Hides the parent object, so whatever shares the row with the dropdown goes too. A dropdown
    // without a parent stays as it is.
    if (Engine::SceneObject* row = languageDropdown->Object().Parent())
        row->SetActive(false);
}

void SettingsView::ConstructSounds()
{
    // The toggle shows the opposite of the muted flag: muted music gives an unticked toggle, and
    // `MuteMusic(true)` later asks for mute to be false. Both directions must keep the negation.
    muteMusic->SetOnWithoutNotify(!_audioService->IsMusicMute());
    muteMusic->OnValueChanged.Subscribe(this, &SettingsView::MuteMusic);
    muteSfx->SetOnWithoutNotify(!_audioService->IsSfxMute());
    muteSfx->OnValueChanged.Subscribe(this, &SettingsView::MuteSfx);
}

void SettingsView::ConstructInput()
{
    const Configs::InputSettings& input = _settingsProvider->InputSettings();
    // The range is set before the value, so that the slider takes the saved sensitivity against
    // its real limits and not its earlier ones.
    sensitivity->SetRange(input.minSens, input.maxSens);
    sensitivity->SetValueWithoutNotify(input.lookSensX);
    sensitivity->OnValueChanged.Subscribe(this, &SettingsView::ChangeSensitivity);
    cameraDumping->SetOnWithoutNotify(input.cameraDumping);
    cameraDumping->OnValueChanged.Subscribe(this, &SettingsView::ChangeCameraDumping);
}

void SettingsView::ConstructLists()
{
    ConstructLanguage();
    ConstructGraphicsQuality();
}

void SettingsView::ConstructLanguage()
{
    const Engine::Localization& localization = Engine::Localization::Current();
    std::vector<std::string> options;
    for (const Engine::Locale& locale : localization.Locales())
        options.push_back(SettingsText(locale.name));
    languageDropdown->SetOptions(std::move(options));
    // This also runs after a change of language, when `LocaleSelected` is already subscribed. A
    // notifying setter would call it again from within that change.
    languageDropdown->SetValueWithoutNotify(static_cast<int>(localization.SelectedIndex()));
}

void SettingsView::ConstructGraphicsQuality()
{
    // The options keep the order of the presets, because `ChangeGraphics` hands the chosen
    // position straight to the graphics service.
    std::vector<std::string> options;
    for (const std::string& preset : _graphicsService->GraphicsPresets())
        options.push_back(SettingsText(preset));
    graphicsQuality->SetOptions(std::move(options));
    graphicsQuality->SetValueWithoutNotify(_graphicsService->SelectedGraphics());
}

void SettingsView::MuteMusic(bool isOn)
{
    _audioService->SetMuteMusic(!isOn);
}

void SettingsView::MuteSfx(bool isOn)
{
    _audioService->SetMuteSfx(!isOn);
}

void SettingsView::ChangeSensitivity(float value)
{
    _settingsProvider->InputSettings().lookSensX = value;
    SaveInputSettings();
}

void SettingsView::ChangeCameraDumping(bool value)
{
    _settingsProvider->InputSettings().cameraDumping = value;
    SaveInputSettings();
}

// The callers write the new value into the input settings first, and this saves them. If either
// save throws, the event is not raised.
Engine::Task<> SettingsView::SaveInputSettings()
{
    co_await _saveLoadService->SaveData(_settingsProvider->InputSettings());
    co_await _saveLoadService->SaveSettings();
    OnInputSettingsChanged();
}

void SettingsView::LocaleSelected(int index)
{
    // The options were built from `Locales()` in order, so index 2 means the third locale. The
    // index is not checked here and must be a valid position in that list.
    _languageService->SetLocal(Engine::Localization::Current().Locales()[static_cast<std::size_t>(index)]);
}

void SettingsView::ChangeGraphics(int index)
{
    _graphicsService->SetQualitySettings(index);
}

void SettingsView::Close()
{
    Hide();
    OnClose();
}

} // namespace CodeBase::SharedUI
