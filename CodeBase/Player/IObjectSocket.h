#pragma once

namespace Engine {
class SceneObject;
}

namespace CodeBase::Player {

/// The hold point in front of the camera.
class IObjectSocket {
public:
    virtual ~IObjectSocket() = default;

    virtual Engine::SceneObject& SocketTransform() const = 0;
};

} // namespace CodeBase::Player
