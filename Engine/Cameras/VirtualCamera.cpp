/*
 * Builds the camera's state at most once per frame by running its stages in the order body, aim,
 * noise, finish. Body and aim results are written back to the object; what the later stages change
 * stays in the state, so a shake does not pile up in the object's transform.
 */
#include "Engine/Cameras/VirtualCamera.h"

#include "Engine/Cameras/CameraSystem.h"
#include "Engine/Core/Clock.h"

namespace Engine {

void VirtualCamera::Describe(Fields& fields)
{
    fields.Optional("priority", priority)
        .Ranged("fieldOfView", fieldOfView, 1, 179)
        .Optional("follow", follow)
        .Optional("lookAt", lookAt);
}

void VirtualCamera::OnCreate()
{
    for (const auto& component : Object().Components()) {
        if (auto* stage = dynamic_cast<CameraStage*>(component.get()))
            _stages.emplace_back(stage);
    }
}

void VirtualCamera::OnSwitchedOn()
{
    CameraSystem::Current().Add(*this);
}

void VirtualCamera::OnSwitchedOff()
{
    CameraSystem::Current().Remove(*this);
}

void VirtualCamera::SetFollow(SceneObject* target)
{
    follow = target;
    // Makes the next compose count as a first one, so the stages snap to the new target instead of
    // lagging behind the old.
    _composedInFrame.reset();
}

bool VirtualCamera::IsLive() const
{
    return CameraSystem::Current().Live() == this;
}

void VirtualCamera::Compose()
{
    const auto last = std::exchange(_composedInFrame, Time::Frame());
    if (last == Time::Frame())
        return;
    // Only an unbroken run of frames has a time step: in frame 42, a last compose in 41 gives the
    // delta, one in 40 gives none.
    const auto seconds = last == Time::Frame() - 1 ? std::optional(Time::Delta()) : std::nullopt;

    _state = {.position = Object().Position(), .rotation = Object().Rotation(), .fieldOfView = fieldOfView};
    if (RunStages(CameraStage::Step::Body, seconds))
        Object().SetPosition(_state.position);
    if (RunStages(CameraStage::Step::Aim, seconds)) {
        Object().SetRotation(_state.rotation);
    } else if (lookAt) {
        // The object already stands where the body stage put it, so it turns from there.
        Object().LookAt(lookAt->Position());
        _state.rotation = Object().Rotation();
    }
    RunStages(CameraStage::Step::Noise, seconds);
    RunStages(CameraStage::Step::Finish, seconds);
}

bool VirtualCamera::RunStages(CameraStage::Step step, std::optional<float> seconds)
{
    bool anyRan = false;
    for (const Ref<CameraStage>& stage : _stages) {
        if (stage && stage->IsEnabled() && stage->RunsAt() == step) {
            stage->Apply(_state, *this, seconds);
            anyRan = true;
        }
    }
    return anyRan;
}

} // namespace Engine
