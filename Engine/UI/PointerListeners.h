#pragma once

#include "Engine/Input/PointerEvent.h"

// A component implements these to hear of the mouse and of fingers, in a panel or on a scene object with a collider.
// Events go to the nearest listening object, from the one that was touched upwards.
namespace Engine {

class IPressListener {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPressListener() = default;
};

/// Follows the pointer that pressed here, wherever it goes.
class IDragListener {
public:
    virtual void OnPointerDrag(const PointerEvent& event) = 0;

protected:
    ~IDragListener() = default;
};

/// Ends every press, also one that was cancelled or whose object was switched off meanwhile.
class IReleaseListener {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IReleaseListener() = default;
};

/// A press and a release on the same object, or Submit on a focused widget.
class IClickListener {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickListener() = default;
};

} // namespace Engine
