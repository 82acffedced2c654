#pragma once

namespace Engine {
class Camera;
}

namespace CodeBase::Player {

/// The camera that the player sees through.
class IMainCamera {
public:
    virtual ~IMainCamera() = default;

    virtual Engine::Camera& Camera() const = 0;
};

} // namespace CodeBase::Player
