#pragma once

#include "Engine/Cameras/CameraStage.h"

namespace Engine {

/// A point of view that takes over the real camera while it is enabled (`SetEnabled`) and nothing outranks it.
class VirtualCamera : public Component {
public:
    int Priority() const { return priority; }
    SceneObject* Follow() const { return follow.Get(); }
    void SetFollow(SceneObject* target);
    SceneObject* LookAt() const { return lookAt.Get(); }
    void SetLookAt(SceneObject* target) { lookAt = target; }

    /// As of the end of the last frame in which it was enabled or live.
    const CameraState& State() const { return _state; }
    bool IsLive() const;

private:
    friend class CameraSystem;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    void Compose();
    bool RunStages(CameraStage::Step step, std::optional<float> seconds);

    int priority = 10;
    float fieldOfView = 60;
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;

    std::vector<Ref<CameraStage>> _stages;
    CameraState _state;
    std::optional<std::int64_t> _composedInFrame;
};

} // namespace Engine
