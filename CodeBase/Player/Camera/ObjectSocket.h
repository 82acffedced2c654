/*
 * Hands out the scene object that serves as the hold point, with the component's own object as the
 * fallback for an unset field.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::Player::Camera {

/// The rig's hold point.
class ObjectSocket : public Engine::Component {
public:
    Engine::SceneObject& SocketTransform() const { return *socket; }

private:
    void Describe(Engine::Fields& fields) override { fields.Optional("socket", socket, Engine::Self); }

    Engine::Ref<Engine::SceneObject> socket;
};

} // namespace CodeBase::Player::Camera
