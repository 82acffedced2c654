#pragma once

#include "CodeBase/SaveLoad/ISaveLoadService.h"
#include "CodeBase/SaveLoad/JsonSerializer.h"
#include "CodeBase/SaveLoad/KeyValueDataStorage.h"

namespace CodeBase::SaveLoad {

/// Keeps every record that was saved or looked up, and writes them to the store when asked.
class SaveLoadService : public Engine::Owner, public ISaveLoadService {
public:
    Engine::Task<> SaveData(ISavedData& savedData) override;
    Engine::Task<> SaveCashedData() override;
    Engine::Task<> SaveSettings() override;
    Engine::Task<> ClearData() override;

private:
    struct Entry {
        std::string key;
        /// Null for a record that was looked up and found missing, or that could not be read.
        std::shared_ptr<ISavedData> record;
        /// The stored text could not be read. It is left in the store, untouched, until a record takes its key.
        bool keepStored = false;
    };
    /// In the order in which the keys were first added.
    using Cache = std::vector<Entry>;

    Engine::Task<std::shared_ptr<ISavedData>> LoadRecord(std::string key, std::shared_ptr<ISavedData> fresh) override;
    Cache& CacheFor(const ISavedData& record);
    static void Put(Cache& cache, Entry entry);
    Engine::Task<> Write(Cache cache);

    Cache _data;
    Cache _settingsData;
    JsonSerializer _serializer;
    KeyValueDataStorage _dataStorage;
};

} // namespace CodeBase::SaveLoad
