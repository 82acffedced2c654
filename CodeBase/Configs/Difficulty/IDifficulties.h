#pragma once

#include "CodeBase/Configs/Difficulty/DifficultyConfig.h"

namespace CodeBase::Configs {

class IDifficulties {
public:
    virtual ~IDifficulties() = default;
    /// In the asset's order. The presets live for the whole run.
    virtual const std::vector<DifficultyConfig>& Difficulties() const = 0;
};

} // namespace CodeBase::Configs
