#pragma once

#include "Engine/Input/Control.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerListeners.h"

namespace Engine {

/// Holds a key or a gamepad button down while it is touched, so that a phone can use the actions bound to it.
class ControlButton : public Component, public IPressListener, public IReleaseListener {
private:
    void Describe(Fields& fields) override;
    void OnSwitchedOff() override { Hold(false); }
    void OnPointerDown(const PointerEvent&) override { Hold(true); }
    void OnPointerUp(const PointerEvent&) override { Hold(false); }
    void Hold(bool held);

    /// A control, written in data as its path.
    struct Path {
        Control button;
    };
    friend void ReadField(const DataNode& node, Path& path);
    friend FieldKind KindOf(std::type_identity<Path>) { return {"control path, such as `\"<Keyboard>/escape\"`"}; }

    Path control;
    bool _isHeld = false;
};

} // namespace Engine
