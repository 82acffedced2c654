/*
 * Stores the index of the chosen quality level as a settings record of its own.
 */
#pragma once

#include "CodeBase/SaveLoad/ISavedData.h"

namespace CodeBase::Configs {

struct GraphicsSettings : SaveLoad::ISettingsData {
    static constexpr char InternalKey[] = "GraphicsSettings";

    // GraphicsService overwrites this with the level in force.
    int graphicsPresetIndex = 0;

    std::string Key() const override { return InternalKey; }
    void ListFields(SaveLoad::RecordFields& fields) override { fields.Add("graphicsPresetIndex", graphicsPresetIndex); }
};

} // namespace CodeBase::Configs
