/*
 * Reads the default input settings of each platform from an asset and picks those for the running
 * device.
 */
#include "CodeBase/Configs/Settings/DefaultSettings/DefaultSettingsRepository.h"

#include <algorithm>

namespace CodeBase::Configs {

void DefaultInputSettings::Describe(Engine::Fields& fields)
{
    // Required, so that an entry does not count for Desktop merely because its platform was left
    // out.
    fields.Required("runtimePlatform", runtimePlatform).Required("inputSettings", inputSettings);
}

InputSettings DefaultSettingsRepository::GetInputSettings() const
{
    const auto entry =
        std::ranges::find(defaultInputSettings, Engine::Device::Platform(), &DefaultInputSettings::runtimePlatform);
    return entry != defaultInputSettings.end() ? entry->inputSettings : InputSettings();
}

void DefaultSettingsRepository::Describe(Engine::Fields& fields)
{
    // An asset without entries still works, since the lookup then finds nothing.
    fields.Optional("defaultInputSettings", defaultInputSettings);
}

} // namespace CodeBase::Configs
