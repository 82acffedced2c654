#pragma once

#include "CodeBase/SaveLoad/ISavedData.h"
#include "Engine/Core/Task.h"

namespace CodeBase::SaveLoad {

class ISerializer {
public:
    virtual ~ISerializer() = default;
    virtual Engine::Task<std::string> SerializeAsync(std::shared_ptr<ISavedData> data) = 0;
    /// Fills in and returns `fresh`, a new record of the wanted class; null if the text says there is no record.
    /// Throws a `DataError` if the text is no record at all.
    virtual Engine::Task<std::shared_ptr<ISavedData>> DeserializeAsync(std::string json,
                                                                       std::shared_ptr<ISavedData> fresh) = 0;
};

} // namespace CodeBase::SaveLoad
