/*
 * Fetches the player's stored records, resolves the chosen act to its preset and saves a new
 * choice of act. Load swaps stored records in for the default ones, so it has to finish before
 * anyone keeps a reference to a record.
 */
#include "CodeBase/Configs/Settings/SettingsProvider.h"

#include "CodeBase/ResourceManagement/AssetService.h"
#include "CodeBase/Utility/RuntimeConstants.h"

#include <algorithm>

namespace CodeBase::Configs {

SettingsProvider::SettingsProvider(SaveLoad::ISaveLoadService& saveLoadService, IDifficulties& difficulties)
    : _saveLoadService(saveLoadService), _difficulties(difficulties)
{
}

// Replaces the pointer, not the contents, so a reference taken earlier would miss the new record.
template <class T>
Engine::Task<bool> SettingsProvider::UseStored(std::shared_ptr<T>* record)
{
    const std::shared_ptr<T> stored = co_await _saveLoadService.LoadData<T>(T::InternalKey);
    if (stored)
        *record = stored;
    co_return stored != nullptr;
}

Engine::Task<> SettingsProvider::Load()
{
    // Later calls leave the records in place, and with them the references that others hold.
    if (std::exchange(_isLoaded, true))
        co_return;

    if (co_await UseStored(&_inputSettings)) {
        _inputSettings->KeepPlayable();
    } else {
        // Needed only when no input settings are stored. The defaults are copied into the record,
        // so the player's changes do not reach the asset.
        _defaultSettings = co_await ResourceManagement::AssetService::Resources.Load<DefaultSettingsRepository>(
            Utility::RuntimeConstants::AssetKeys::Configs::DefaultSettingsRepository);
        *_inputSettings = _defaultSettings->GetInputSettings();
    }
    // The results are ignored from here on: a missing record simply leaves the built-in defaults.
    co_await UseStored(&_audioSettings);
    co_await UseStored(&_difficultySettings);
    co_await UseStored(&_graphicsSettings);
    co_await UseStored(&_languageSettings);
}

const DifficultyConfig& SettingsProvider::DifficultyConfig()
{
    const auto& presets = _difficulties.Difficulties();
    const auto find = [&presets](int id) {
        return std::ranges::find(presets, id, &Configs::DifficultyConfig::DifficultyID);
    };
    if (const auto chosen = find(_difficultySettings->difficultyID); chosen != presets.end())
        return *chosen;

    // The saved act no longer exists. The record follows, since the night's unlock goes by its id.
    const auto usual = find(Configs::DifficultySettings::DefaultID);
    // With presets 1 to 3 and a saved id of 7, this picks act 1 and the record changes to 1.
    // Without an act 1 the first preset serves, so the list must not be empty.
    const Configs::DifficultyConfig& fallback = usual != presets.end() ? *usual : presets.at(0);
    _difficultySettings->difficultyID = fallback.DifficultyID();
    return fallback;
}

void SettingsProvider::ChangeDifficulty(const Configs::DifficultyConfig& difficultyConfig)
{
    _difficultySettings->difficultyID = difficultyConfig.DifficultyID();
    _saveLoadService.SaveData(*_difficultySettings);
    // The act counts as progress, hence this call and not SaveSettings.
    _saveLoadService.SaveCashedData();
}

} // namespace CodeBase::Configs
