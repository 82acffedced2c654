/*
 * Owns the settings records that the services read and change in place. Each starts as a default
 * object, so the accessors have something to return even before Load. Load then replaces the
 * records that were stored, which is why references should be taken only after it has finished.
 */
#pragma once

#include "CodeBase/Configs/Difficulty/IDifficulties.h"
#include "CodeBase/Configs/Settings/DefaultSettings/DefaultSettingsRepository.h"
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"

namespace CodeBase::Configs {

/// Loads the five records once, and stands in defaults for those that are missing.
class SettingsProvider : public Engine::Owner, public ISettingsProvider {
public:
    SettingsProvider(SaveLoad::ISaveLoadService& saveLoadService, IDifficulties& difficulties);

    Engine::Task<> Load() override;

    Configs::InputSettings& InputSettings() override { return *_inputSettings; }
    Configs::AudioSettings& AudioSettings() override { return *_audioSettings; }
    Configs::DifficultySettings& DifficultySettings() override { return *_difficultySettings; }
    // More than a getter: if the saved act is gone, it writes the fallback's id into the record.
    const Configs::DifficultyConfig& DifficultyConfig() override;
    Configs::GraphicsSettings& GraphicsSettings() override { return *_graphicsSettings; }
    Configs::LanguageSettings& LanguageSettings() override { return *_languageSettings; }
    void ChangeDifficulty(const Configs::DifficultyConfig& difficultyConfig) override;

private:
    /// Starts out as a new record with the built-in defaults.
    template <class T>
    struct Record : std::shared_ptr<T> {
        // Makes the pointer non-null from the start. UseStored assigns only records that were
        // found, so the accessors can dereference without a check.
        Record() : std::shared_ptr<T>(std::make_shared<T>()) {}
    };

    /// Whether one was stored.
    template <class T>
    Engine::Task<bool> UseStored(std::shared_ptr<T>* record);

    SaveLoad::ISaveLoadService& _saveLoadService;
    IDifficulties& _difficulties;
    Record<Configs::InputSettings> _inputSettings;
    Record<Configs::AudioSettings> _audioSettings;
    Record<Configs::DifficultySettings> _difficultySettings;
    Record<Configs::GraphicsSettings> _graphicsSettings;
    Record<Configs::LanguageSettings> _languageSettings;
    // Stays empty when input settings were stored.
    Engine::AssetPtr<DefaultSettingsRepository> _defaultSettings;
    // Set as the first Load begins, before any record has arrived, so it does not tell that
    // loading is complete.
    bool _isLoaded = false;
};

} // namespace CodeBase::Configs
