#pragma once

#include "Engine/Assets/FieldKind.h"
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
    friend FieldKind KindOf(std::type_identity<DesignerEvent>)
    {
        return {"[designer event](assets.md#designer-events)"};
    }

    Event<> _calls;
    mutable int _depth = 0;
};

} // namespace Engine
