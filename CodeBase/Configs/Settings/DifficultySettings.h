#pragma once

#include "CodeBase/SaveLoad/ISavedData.h"

namespace CodeBase::Configs {

/// The chosen act. It counts as progress, not as a setting.
struct DifficultySettings : SaveLoad::ISavedData {
    static constexpr char InternalKey[] = "DifficultySettings";
    static constexpr int DefaultID = 1;

    int difficultyID = DefaultID;

    std::string Key() const override { return InternalKey; }
    void ListFields(SaveLoad::RecordFields& fields) override { fields.Add("difficultyID", difficultyID); }
};

} // namespace CodeBase::Configs
