/*
 * Declares the link between an interactive object and the collectible on the same object, both
 * found as siblings.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::Interactive {
class InteractiveObject;
}

namespace CodeBase::Collectibles {

class CollectibleComponent;

/// Collects a collectible when its object is used.
class CollectibleInteractive : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    // Runs through the subscription made in OnCreate, once for each time the event is raised.
    void Interacted();

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    Engine::Ref<CollectibleComponent> collectibleComponent;
};

} // namespace CodeBase::Collectibles
