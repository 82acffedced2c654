/*
 * Sums sine or gradient-noise waves over an accumulated time and writes them only into the state's
 * corrections, so the position and rotation themselves stay unshaken.
 */
#pragma once

#include "Engine/Cameras/CameraStage.h"

namespace Engine {

/// Shakes a virtual camera's picture, for a head-bob or a hand-held look. See `CameraState::positionCorrection`.
class CameraNoise : public CameraStage {
public:
    struct Wave {
        void Describe(Fields& fields);

        Vec3 amplitude{};
        float frequency = 1;
        bool steady = false;
    };

    float AmplitudeGain() const { return amplitudeGain; }
    void SetAmplitudeGain(float gain) { amplitudeGain = gain; }

private:
    void Describe(Fields& fields) override;
    Step RunsAt() const override { return Step::Noise; }
    void Apply(CameraState& state, const VirtualCamera& camera, std::optional<float> seconds) override;

    // `seed` goes up once per axis of each wave that isn't steady, so those axes and waves wander
    // independently.
    Vec3 Sum(const std::vector<Wave>& waves, std::uint32_t seed) const;

    std::vector<Wave> position;
    std::vector<Wave> rotation;
    float amplitudeGain = 1;
    double _time = 0;
};

} // namespace Engine
