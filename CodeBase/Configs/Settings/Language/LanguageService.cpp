/*
 * Chooses the language at the start by its saved name, or else takes the one that the localization
 * has selected. Later changes are applied and saved through SetLocal.
 */
#include "CodeBase/Configs/Settings/Language/LanguageService.h"

#include "CodeBase/Utility/Extensions/StringExtensions.h"
#include "Engine/Localization/Localization.h"

namespace CodeBase::Configs {

LanguageService::LanguageService(ISettingsProvider& settingsProvider, SaveLoad::ISaveLoadService& saveLoadService)
    : _settingsProvider(settingsProvider), _saveLoadService(saveLoadService)
{
}

void LanguageService::Construct()
{
    // Keeps the starting locale of the first run; another run would replace it with the language
    // chosen since.
    if (std::exchange(_constructed, true))
        return;
    _languageSettings = &_settingsProvider.LanguageSettings();

    const Engine::Localization& localization = Engine::Localization::Current();
    if (!Utility::StringExtensions::IsNullOrEmpty(_languageSettings->locale))
        _selectedLocal = localization.FindLocale(_languageSettings->locale);
    // Nothing is saved, or the saved language no longer exists.
    if (!_selectedLocal)
        _selectedLocal = &localization.SelectedLocale();
    // This also writes a fallback's name into the record, without saving it.
    Apply(*_selectedLocal);
}

void LanguageService::SetLocal(const Engine::Locale& locale)
{
    // Leaves _selectedLocal alone, so SelectedLocal goes on returning the starting locale.
    Apply(locale);
    _saveLoadService.SaveData(*_languageSettings);
    _saveLoadService.SaveSettings();
}

void LanguageService::Apply(const Engine::Locale& locale)
{
    _languageSettings->locale = locale.name;
    Engine::Localization::Current().Select(locale);
}

} // namespace CodeBase::Configs
