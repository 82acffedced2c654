#pragma once

#include "CodeBase/Configs/Difficulty/DifficultyConfig.h"
#include "Engine/Assets/Asset.h"

namespace CodeBase::Configs {

/// The acts that the main menu offers, in order, and how hard each one is.
class DifficultyConfigsRepository : public Engine::Asset {
public:
    const std::vector<DifficultyConfig>& Difficulties() const { return difficulties; }

private:
    // The saved choice names an act by its id.
    void Describe(Engine::Fields& fields) override
    {
        fields.NotEmpty("difficulties", difficulties)
            .Unique("difficulties", difficulties, "difficultyID", &DifficultyConfig::DifficultyID);
    }

    std::vector<DifficultyConfig> difficulties;
};

} // namespace CodeBase::Configs
