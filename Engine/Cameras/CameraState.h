#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// What a virtual camera sees in one frame.
struct CameraState {
    Vec3 position{};
    Quat rotation = NoRotation;
    /// What noise adds to the position, in the world's axes.
    Vec3 positionCorrection{};
    /// What noise and the recomposer add to the rotation, in the camera's own axes.
    Quat rotationCorrection = NoRotation;
    float fieldOfView = 60;

    Vec3 FinalPosition() const { return position + positionCorrection; }
    Quat FinalRotation() const { return rotation * rotationCorrection; }
};

} // namespace Engine
