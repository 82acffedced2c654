#pragma once

#include "CodeBase/Configs/Audio/SfxConfig.h"

namespace CodeBase::Configs {

/// The sound that the game plays for each kind of interface event.
class SfxRepository : public Engine::Asset {
public:
    const std::vector<SfxConfig>& SfxConfigs() const { return sfxConfigs; }
    SfxConfig& operator[](SfxType type);

private:
    void Describe(Engine::Fields& fields) override;

    std::vector<SfxConfig> sfxConfigs;
};

} // namespace CodeBase::Configs
