#pragma once

#include "Engine/Cameras/CameraStage.h"

namespace Engine {

/// Rolls a virtual camera's picture once everything else has composed it.
class Recomposer : public CameraStage {
public:
    float Dutch() const { return dutch; }
    void SetDutch(float degrees) { dutch = degrees; }

private:
    void Describe(Fields& fields) override { fields.Optional("dutch", dutch); }
    Step RunsAt() const override { return Step::Finish; }

    void Apply(CameraState& state, const VirtualCamera&, std::optional<float>) override
    {
        state.rotationCorrection *= AroundAxis(Axis::Forward, dutch);
    }

    float dutch = 0;
};

} // namespace Engine
