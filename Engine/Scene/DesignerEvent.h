#pragma once

#include "Engine/Core/Event.h"

namespace Engine {

class DataNode;

/// An event that data wires: a list of `{"target": path, "call": "Open", "with": argument}`. Raise it by calling it.
/// "call" is "SetActive", an operation of one of the target's components, or "Type.Operation" to say which.
class DesignerEvent {
public:
    void operator()() const;

private:
    friend void ReadField(const DataNode& node, DesignerEvent& event);

    Event<> _calls;
    mutable int _depth = 0;
};

} // namespace Engine
