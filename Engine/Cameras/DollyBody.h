#pragma once

#include "Engine/Cameras/CameraStage.h"
#include "Engine/Cameras/DollyPath.h"

namespace Engine {

/// Carries a virtual camera along a path. The camera keeps whatever rotation its object is given.
class DollyBody : public CameraStage {
public:
    /// 0 is the path's start and 1 its end; beyond them the camera stays at the nearer one.
    float PathPosition() const { return pathPosition; }
    void SetPathPosition(float position) { pathPosition = position; }

private:
    void Describe(Fields& fields) override;
    Step RunsAt() const override { return Step::Body; }
    void Apply(CameraState& state, const VirtualCamera& camera, std::optional<float> seconds) override;

    Ref<DollyPath> path;
    float pathPosition = 0;
};

} // namespace Engine
