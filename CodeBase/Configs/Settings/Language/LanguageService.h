/*
 * Ties the saved language name to the engine's localization. Construct must run before the other
 * calls, since it sets both pointers that they dereference.
 */
#pragma once

#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Configs/Settings/Language/ILanguageService.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"

namespace CodeBase::Configs {

class LanguageService : public Engine::Owner, public ILanguageService, public Utility::IConstructed {
public:
    LanguageService(ISettingsProvider& settingsProvider, SaveLoad::ISaveLoadService& saveLoadService);

    void Construct() override;
    const Engine::Locale& SelectedLocal() const override { return *_selectedLocal; }
    void SetLocal(const Engine::Locale& locale) override;

private:
    void Apply(const Engine::Locale& locale);

    ISettingsProvider& _settingsProvider;
    SaveLoad::ISaveLoadService& _saveLoadService;
    LanguageSettings* _languageSettings = nullptr;
    // Set by Construct only. The locale is not owned here, so it has to outlive this service.
    const Engine::Locale* _selectedLocal = nullptr;
    // Set at the first Construct, so that later ones return at once.
    bool _constructed = false;
};

} // namespace CodeBase::Configs
