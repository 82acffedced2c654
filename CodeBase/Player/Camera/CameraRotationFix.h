#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Recomposer;
}

namespace CodeBase::Player::Camera {

/// Keeps the horizon level: damped turning takes the shortest way, which rolls the virtual camera.
class CameraRotationFix : public Engine::Component {
public:
    void SetActive(bool active) { _isActive = active; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnAfterUpdates() override;

    Engine::Ref<Engine::Recomposer> recomposer;
    Engine::Ref<Engine::SceneObject> vCamTransform;
    bool _isActive = false;
};

} // namespace CodeBase::Player::Camera
