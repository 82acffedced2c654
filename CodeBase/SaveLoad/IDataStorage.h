#pragma once

#include "Engine/Core/Task.h"

#include <string>

namespace CodeBase::SaveLoad {

class IDataStorage {
public:
    virtual ~IDataStorage() = default;
    /// The empty text when nothing is stored under the key.
    virtual Engine::Task<std::string> ReadAsync(std::string key) = 0;
    virtual Engine::Task<> WriteAsync(std::string key, std::string serializedData) = 0;
};

} // namespace CodeBase::SaveLoad
