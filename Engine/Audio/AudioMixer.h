#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/MixerGroup.h"

namespace Engine {

/// Exposes the levels of the mixer's groups under names, in decibels. -80 is silence.
class AudioMixer : public Asset {
public:
    /// False if there is no such parameter.
    bool SetParameter(std::string_view name, float decibels) const;
    std::optional<float> Parameter(std::string_view name) const;

private:
    void Describe(Fields& fields) override;

    std::map<std::string, MixerGroup, std::less<>> parameters;
};

} // namespace Engine
