/*
 * A progress record: as it is no `ISettingsData`, `SaveCashedData` writes it, `SaveSettings` does
 * not, and `ClearData` drops it.
 */
#pragma once

#include "CodeBase/SaveLoad/ISavedData.h"

namespace CodeBase::SaveLoad {

struct AdditionalScenesData : ISavedData {
    static constexpr char InternalKey[] = "AdditionalScenesData";

    bool isNightUnlocked = false;

    std::string Key() const override { return InternalKey; }
    void ListFields(RecordFields& fields) override { fields.Add("isNightUnlocked", isNightUnlocked); }
};

} // namespace CodeBase::SaveLoad
