#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {
class Camera;
}

namespace CodeBase::Player::Camera {

/// The second camera, which draws an inspected object into a picture.
class RenderTextureCamera : public Engine::Component {
public:
    void SetActive(bool active, Engine::LayerMask cullingMask);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Camera> cam;
};

} // namespace CodeBase::Player::Camera
