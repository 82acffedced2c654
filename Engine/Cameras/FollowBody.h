#pragma once

#include "Engine/Cameras/CameraStage.h"

namespace Engine {

/// Keeps a virtual camera at an offset from the object that it follows.
class FollowBody : public CameraStage {
public:
    /// The seconds it takes to catch up along each of the followed object's axes.
    Vec3 Damping() const { return damping; }
    void SetDamping(Vec3 seconds) { damping = seconds; }

private:
    void Describe(Fields& fields) override;
    Step RunsAt() const override { return Step::Body; }
    void Apply(CameraState& state, const VirtualCamera& camera, std::optional<float> seconds) override;

    Vec3 offset{};
    Vec3 damping{};
    Vec3 _position{};
    Vec3 _goal{};
};

} // namespace Engine
