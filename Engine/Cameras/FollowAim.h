#pragma once

#include "Engine/Cameras/CameraStage.h"

namespace Engine {

/// Turns a virtual camera the same way as the object that it follows.
class FollowAim : public CameraStage {
public:
    /// The seconds it takes to catch up.
    float Damping() const { return damping; }
    void SetDamping(float seconds) { damping = seconds; }

private:
    void Describe(Fields& fields) override;
    Step RunsAt() const override { return Step::Aim; }
    void Apply(CameraState& state, const VirtualCamera& camera, std::optional<float> seconds) override;

    float damping = 0;
    Quat _rotation = NoRotation;
};

} // namespace Engine
