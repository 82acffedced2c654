#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::Interactive::Components {

/// Lets data react whenever an object is used.
class InteractiveObjectEvent : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<InteractiveObject> interactiveObject;
    Engine::DesignerEvent onInteracted;
};

} // namespace CodeBase::Interactive::Components
