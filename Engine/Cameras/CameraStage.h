#pragma once

#include "Engine/Cameras/CameraState.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class VirtualCamera;

/// A component beside a virtual camera that works on its state.
class CameraStage : public Component {
public:
    /// The order in which stages run.
    enum class Step { Body, Aim, Noise, Finish };

    virtual Step RunsAt() const = 0;
    /// `seconds` is empty in a camera's first frame, when there is nothing to lag behind.
    virtual void Apply(CameraState& state, const VirtualCamera& camera, std::optional<float> seconds) = 0;

protected:
    static constexpr float LongestDamping = 60;

    /// The share of a gap to close in this frame so that a hundredth of it is left after `damping` seconds.
    static float CatchUp(float damping, std::optional<float> seconds)
    {
        return seconds && damping > 0 ? 1 - std::pow(0.01f, *seconds / damping) : 1;
    }
};

} // namespace Engine
