#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/DesignerEvent.h"

namespace Engine {

/// Lets data make calls when an object first comes into play.
class StartEvent : public Component {
private:
    void Describe(Fields& fields) override { fields.Required("onStart", onStart); }
    void OnStart() override { onStart(); }

    DesignerEvent onStart;
};

} // namespace Engine
