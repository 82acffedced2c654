/*
 * Stands between the game's records and the store. Saving and loading go through two caches,
 * progress and settings, and only `Write` sends entries to the storage. A lookup that finds
 * nothing is cached too, so the store is asked once per key until `ClearData` empties the progress
 * cache.
 */
#include "CodeBase/SaveLoad/SaveLoadService.h"

#include "CodeBase/Utility/Logging/Log.h"
#include "Engine/Platform/Preferences.h"

#include <fmt/core.h>

#include <algorithm>

namespace CodeBase::SaveLoad {

Engine::Task<> SaveLoadService::SaveData(ISavedData& savedData)
{
    // The new entry has `keepStored` off, so saving a record also ends the protection of an
    // unreadable text under its key. `shared_from_this` throws if no `shared_ptr` owns the record.
    Put(CacheFor(savedData), {savedData.Key(), savedData.shared_from_this()});
    co_return;
}

Engine::Task<> SaveLoadService::SaveCashedData()
{
    co_await Write(_data);
    co_await Write(_settingsData);
}

Engine::Task<> SaveLoadService::SaveSettings()
{
    return Write(_settingsData);
}

Engine::Task<> SaveLoadService::ClearData()
{
    Engine::Preferences::Current().Clear();
    // The settings cache stays, as it is the source from which the settings are written back.
    _data.clear();
    SaveSettings();
    co_return;
}

Engine::Task<std::shared_ptr<ISavedData>> SaveLoadService::LoadRecord(std::string key,
                                                                      std::shared_ptr<ISavedData> fresh)
{
    // A cached null is an answer as well: it is returned without another read.
    for (const Cache* cache : {&_data, &_settingsData}) {
        if (const auto cached = std::ranges::find(*cache, key, &Entry::key); cached != cache->end())
            co_return cached->record;
    }

    std::shared_ptr<ISavedData> record;
    bool unreadable = false;
    try {
        record = co_await _serializer.DeserializeAsync(co_await _dataStorage.ReadAsync(key), fresh);
    } catch (const Engine::DataError& error) {
        // The caller has defaults. Writing null here would throw away what a later version, or a person, could mend.
        unreadable = true;
        Utility::Log::Default.W(fmt::format(
            "saved record \"{}\" cannot be read ({}); it counts as missing, and the stored text stays until the record "
            "is saved anew",
            key, error.what()));
    }
    // `fresh` picks the cache, since a missing record has no class to go by. A null entry that was
    // not unreadable is written as null text later, and that reads as missing again.
    Put(CacheFor(*fresh), {record ? record->Key() : key, record, unreadable});
    co_return record;
}

SaveLoadService::Cache& SaveLoadService::CacheFor(const ISavedData& record)
{
    return dynamic_cast<const ISettingsData*>(&record) ? _settingsData : _data;
}

void SaveLoadService::Put(Cache& cache, Entry entry)
{
    if (const auto existing = std::ranges::find(cache, entry.key, &Entry::key); existing != cache.end())
        *existing = std::move(entry);
    else
        cache.push_back(std::move(entry));
}

// Works on a copy: a record put into the cache while a write is suspended could move the entries
// under the loop.
Engine::Task<> SaveLoadService::Write(Cache cache)
{
    for (const Entry& entry : cache) {
        if (!entry.keepStored)
            co_await _dataStorage.WriteAsync(entry.key, co_await _serializer.SerializeAsync(entry.record));
    }
}

} // namespace CodeBase::SaveLoad
