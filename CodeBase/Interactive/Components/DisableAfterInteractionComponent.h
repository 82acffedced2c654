#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"

namespace CodeBase::Interactive::Components {

/// Disables a component once an object has been used a number of times.
class DisableAfterInteractionComponent : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Interacted();

    Engine::Ref<InteractiveObject> interactiveObject;
    Engine::Ref<Engine::Component> target;
    int interactionCount = 1;
    int _interactedCount = 0;
};

} // namespace CodeBase::Interactive::Components
