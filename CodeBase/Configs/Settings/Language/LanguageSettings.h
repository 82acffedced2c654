#pragma once

#include "CodeBase/SaveLoad/ISavedData.h"

namespace CodeBase::Configs {

struct LanguageSettings : SaveLoad::ISettingsData {
    static constexpr char InternalKey[] = "LanguageSettings";

    /// The chosen locale's name; empty until one is known.
    std::string locale;

    std::string Key() const override { return InternalKey; }
    void ListFields(SaveLoad::RecordFields& fields) override { fields.Add("locale", locale); }
};

} // namespace CodeBase::Configs
