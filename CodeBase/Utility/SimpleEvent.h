#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::Utility {

/// Gives a list of calls a place of its own, so that several buttons or animation events can share it.
class SimpleEvent : public Engine::Component {
public:
    void InvokeEvent() { myEvent(); }

private:
    void Describe(Engine::Fields& fields) override
    {
        fields.Optional("myEvent", myEvent).Callable("InvokeEvent", this, &SimpleEvent::InvokeEvent);
    }

    Engine::DesignerEvent myEvent;
};

} // namespace CodeBase::Utility
