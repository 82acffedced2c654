#pragma once

#include "CodeBase/Configs/Difficulty/DifficultyConfig.h"
#include "CodeBase/Configs/Settings/Audio/AudioSettings.h"
#include "CodeBase/Configs/Settings/DifficultySettings.h"
#include "CodeBase/Configs/Settings/Graphics/GraphicsSettings.h"
#include "CodeBase/Configs/Settings/InputSettings.h"
#include "CodeBase/Configs/Settings/Language/LanguageSettings.h"
#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"

namespace CodeBase::Configs {

/// The player's choices. Everyone shares the same records: whoever owns a setting changes it in place and saves it.
class ISettingsProvider : public ResourceManagement::ILoadUnit {
public:
    virtual Configs::InputSettings& InputSettings() = 0;
    virtual Configs::AudioSettings& AudioSettings() = 0;
    virtual Configs::DifficultySettings& DifficultySettings() = 0;
    /// The preset of the chosen act.
    virtual const Configs::DifficultyConfig& DifficultyConfig() = 0;
    virtual Configs::GraphicsSettings& GraphicsSettings() = 0;
    virtual Configs::LanguageSettings& LanguageSettings() = 0;
    virtual void ChangeDifficulty(const Configs::DifficultyConfig& difficultyConfig) = 0;
};

} // namespace CodeBase::Configs
