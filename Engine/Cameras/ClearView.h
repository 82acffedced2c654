#pragma once

#include "Engine/Cameras/CameraStage.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

/// Draws a virtual camera in towards its subject when something stands between them. A camera that rides on a
/// moving figure meets a different yard each time, and a post or a wall must not take the figure's place.
class ClearView : public CameraStage {
public:
    SceneObject* Subject() const { return subject.Get(); }

private:
    void Describe(Fields& fields) override;
    Step RunsAt() const override { return Step::Finish; }
    void Apply(CameraState& state, const VirtualCamera& camera, std::optional<float> seconds) override;

    Ref<SceneObject> subject;
    /// How much room the lens needs, so that an edge does not fill the picture.
    float radius = 0.1f;
    LayerMask layers = LayerMask::Everything();
};

} // namespace Engine
