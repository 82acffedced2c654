#include "CodeBase/SaveLoad/SaveLoadService.h"

#include "Engine/Platform/Preferences.h"

#include <algorithm>

namespace CodeBase::SaveLoad {

Engine::Task<> SaveLoadService::SaveData(ISavedData& savedData)
{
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
    _data.clear();
    SaveSettings();
    co_return;
}

Engine::Task<std::shared_ptr<ISavedData>> SaveLoadService::LoadRecord(std::string key,
                                                                      std::shared_ptr<ISavedData> fresh)
{
    for (const Cache* cache : {&_data, &_settingsData}) {
        if (const auto cached = std::ranges::find(*cache, key, &Entry::key); cached != cache->end())
            co_return cached->record;
    }

    std::shared_ptr<ISavedData> record;
    try {
        record = co_await _serializer.DeserializeAsync(co_await _dataStorage.ReadAsync(key), fresh);
    } catch (const Engine::DataError&) {
        // An unreadable record is a missing one; the caller has defaults.
    }
    Put(CacheFor(*fresh), {record ? record->Key() : key, record});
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

Engine::Task<> SaveLoadService::Write(Cache cache)
{
    for (const Entry& entry : cache)
        co_await _dataStorage.WriteAsync(entry.key, co_await _serializer.SerializeAsync(entry.record));
}

} // namespace CodeBase::SaveLoad
