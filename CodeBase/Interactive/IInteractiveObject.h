#pragma once

namespace Engine {
class SceneObject;
}

namespace CodeBase::Interactive {

/// Something in the scene that the player can use.
class IInteractiveObject {
public:
    virtual ~IInteractiveObject() = default;

    virtual Engine::SceneObject& InteractionPoint() const = 0;
    virtual float InteractionDistance() const = 0;
    virtual bool IsActive() const = 0;
    virtual void Interact() = 0;
};

} // namespace CodeBase::Interactive
