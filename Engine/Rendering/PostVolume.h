#pragma once

#include "Engine/Rendering/Look.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// While enabled, pulls the look of the whole scene towards its own by its weight.
class PostVolume : public Component {
public:
    float Weight() const { return weight; }
    void SetWeight(float value) { weight = Clamp01(value); }
    int Priority() const { return priority; }
    void BlendInto(Look& look) const { settings.BlendInto(look, weight); }

private:
    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    LookSettings settings;
    float weight = 1;
    int priority = 0;
};

} // namespace Engine
