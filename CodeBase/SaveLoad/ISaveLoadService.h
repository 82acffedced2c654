#pragma once

#include "CodeBase/SaveLoad/ISavedData.h"
#include "Engine/Core/Task.h"

namespace CodeBase::SaveLoad {

class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;

    /// Puts the record into its cache. Nothing is written yet.
    virtual Engine::Task<> SaveData(ISavedData& savedData) = 0;

    /// The cached or stored record; null if it cannot be had, or if the key holds a record of another class.
    template <std::derived_from<ISavedData> T>
    Engine::Task<std::shared_ptr<T>> LoadData(std::string key)
    {
        co_return std::dynamic_pointer_cast<T>(co_await LoadRecord(std::move(key), std::make_shared<T>()));
    }

    /// Writes the progress records, then the settings.
    virtual Engine::Task<> SaveCashedData() = 0;
    virtual Engine::Task<> SaveSettings() = 0;
    /// Deletes everything that is stored, and writes the settings back.
    virtual Engine::Task<> ClearData() = 0;

private:
    virtual Engine::Task<std::shared_ptr<ISavedData>> LoadRecord(std::string key,
                                                                 std::shared_ptr<ISavedData> fresh) = 0;
};

} // namespace CodeBase::SaveLoad
