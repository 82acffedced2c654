#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::Gameplay::Interactive::Components {

/// Lets data react when an object is tried while it is closed.
class ClosedInteractionEvent : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Tried();

    Engine::Ref<CodeBase::Interactive::InteractiveObject> interactiveObject;
    Engine::DesignerEvent onTried;
    bool once = false;
    bool _isInteracting = false;
};

} // namespace CodeBase::Gameplay::Interactive::Components
