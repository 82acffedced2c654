/*
 * Copies the view of the live virtual camera to the real one, easing over from the last view shown
 * when `CameraSystem` passes a different camera.
 */
#include "Engine/Cameras/CameraBrain.h"

#include "Engine/Cameras/CameraSystem.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Camera.h"

namespace Engine {
namespace {

constexpr float LongestBlend = 60;

} // namespace

void CameraBrain::Describe(Fields& fields)
{
    fields.Required("camera", camera, Sibling).Ranged("defaultBlendTime", defaultBlendTime, 0, LongestBlend);
}

void CameraBrain::OnSwitchedOn()
{
    // Without a last picture, a camera that is new at the next `Show` appears at once.
    _shown.reset();
    CameraSystem::Current().Add(*this);
}

void CameraBrain::OnSwitchedOff()
{
    CameraSystem::Current().Remove(*this);
}

void CameraBrain::Show(const VirtualCamera& live, std::optional<float> blendTime)
{
    if (_live != &live) {
        // Leaving from the picture on screen keeps a blend that interrupts another one smooth.
        _live = &live;
        _blendFrom = _shown.value_or(View());
        _blendTime = _shown ? blendTime.value_or(defaultBlendTime) : 0;
        _blendElapsed = 0;
    }

    // Read afresh on each call, so a blend heads for where a moving camera is now.
    View view{live.State().FinalPosition(), live.State().FinalRotation(), live.State().fieldOfView};
    if (IsBlending()) {
        _blendElapsed += Time::Delta();
        // The result stops at 1 if the frame overshoots. A quarter of the way through the time it
        // is about 0.16.
        const float t = glm::smoothstep(0.0f, _blendTime, _blendElapsed);
        view = {Lerp(_blendFrom.position, view.position, t), Slerp(_blendFrom.rotation, view.rotation, t),
                Lerp(_blendFrom.fieldOfView, view.fieldOfView, t)};
    }
    _shown = view;
    if (camera) {
        camera->Object().SetPose(view.position, view.rotation);
        camera->SetFieldOfView(view.fieldOfView);
    }
}

} // namespace Engine
