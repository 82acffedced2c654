#pragma once

#include "CodeBase/Configs/Settings/InputSettings.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Platform/Device.h"

namespace CodeBase::Configs {

struct DefaultInputSettings {
    Engine::RuntimePlatform runtimePlatform = Engine::RuntimePlatform::Desktop;
    InputSettings inputSettings;

    void Describe(Engine::Fields& fields);
};

/// The settings that each platform starts with.
class DefaultSettingsRepository : public Engine::Asset {
public:
    /// Those of the first entry for the running platform; the built-in ones if it has no entry.
    InputSettings GetInputSettings() const;

private:
    void Describe(Engine::Fields& fields) override;

    std::vector<DefaultInputSettings> defaultInputSettings;
};

} // namespace CodeBase::Configs
