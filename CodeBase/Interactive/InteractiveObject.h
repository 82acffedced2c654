#pragma once

#include "CodeBase/Interactive/IInteractiveObject.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Collider;
}

namespace CodeBase::Interactive {

/// Makes its object usable: a tap on a collider here or below raises its events.
class InteractiveObject : public Engine::Component, public IInteractiveObject {
public:
    Engine::Event<> OnInteracted;
    /// Raised instead of the other two while the object is closed.
    Engine::Event<> OnTryingInteractionWhenClosed;
    /// Raised after `OnInteracted`.
    Engine::Event<InteractiveObject&> OnInteractEvent;

    Engine::SceneObject& InteractionPoint() const override { return interactionPoint ? *interactionPoint : Object(); }
    float InteractionDistance() const override { return interactionDistance; }
    void Interact() override;

    /// An inactive object is never used.
    bool IsActive() const override { return isActive; }
    void SetIsActive(bool active) { isActive = active; }
    /// A closed object only reports the attempt.
    bool IsClosed() const { return isClosed; }
    void SetIsClosed(bool closed) { isClosed = closed; }
    /// A dynamic object is eligible wherever the player stands.
    bool IsDynamic() const { return isDynamic; }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> interactionPoint;
    float interactionDistance = 3;
    bool isActive = true;
    bool isClosed = false;
    Engine::Ref<Engine::Collider> col;
    std::string interactiveObjectID;
    bool isDynamic = true;
};

} // namespace CodeBase::Interactive
