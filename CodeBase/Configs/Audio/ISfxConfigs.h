#pragma once

#include "CodeBase/Configs/Audio/SfxConfig.h"

namespace CodeBase::Configs {

class ISfxConfigs {
public:
    virtual ~ISfxConfigs() = default;
    virtual const std::vector<SfxConfig>& SfxConfigs() const = 0;
    /// The first of that type. Throws if there is none.
    virtual SfxConfig& operator[](SfxType type) = 0;
};

} // namespace CodeBase::Configs
