#pragma once

#include "CodeBase/SaveLoad/IDataStorage.h"

namespace CodeBase::SaveLoad {

/// The engine's preferences, which persist by themselves in the frame of a change.
class KeyValueDataStorage : public IDataStorage {
public:
    Engine::Task<std::string> ReadAsync(std::string key) override;
    Engine::Task<> WriteAsync(std::string key, std::string serializedData) override;
};

} // namespace CodeBase::SaveLoad
