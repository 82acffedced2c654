#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class Camera;
class VirtualCamera;

/// Moves the real camera beside it to the live virtual camera, and blends when another one goes live.
class CameraBrain : public Component {
public:
    /// Seconds; 0 cuts. It is read at the end of the frame in which the live camera changes.
    float DefaultBlendTime() const { return defaultBlendTime; }
    void SetDefaultBlendTime(float seconds) { defaultBlendTime = seconds; }
    bool IsBlending() const { return _blendElapsed < _blendTime; }

private:
    friend class CameraSystem;

    struct View {
        Vec3 position{};
        Quat rotation = NoRotation;
        float fieldOfView = 0;
    };

    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    void Show(const VirtualCamera& live, std::optional<float> blendTime);

    Ref<Camera> camera;
    float defaultBlendTime = 0.5f;

    Ref<const VirtualCamera> _live;
    std::optional<View> _shown;
    View _blendFrom;
    float _blendTime = 0;
    float _blendElapsed = 0;
};

} // namespace Engine
