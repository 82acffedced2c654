#pragma once

#include "CodeBase/SaveLoad/ISerializer.h"

namespace CodeBase::SaveLoad {

/// A record as one compact JSON object: its fields in order, then "Key". Reading forgives missing and unknown members,
/// and a member whose value is of another kind keeps the new record's value, with a warning.
class JsonSerializer : public ISerializer {
public:
    Engine::Task<std::string> SerializeAsync(std::shared_ptr<ISavedData> data) override;
    Engine::Task<std::shared_ptr<ISavedData>> DeserializeAsync(std::string json,
                                                               std::shared_ptr<ISavedData> fresh) override;
};

} // namespace CodeBase::SaveLoad
