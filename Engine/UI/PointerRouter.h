#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Input/Control.h"
#include "Engine/Input/PointerEvent.h"

#include <array>

namespace Engine {

class SceneObject;
class ScreenStack;

/// Takes presses, drags and releases to the listeners in panels and in the scene.
class PointerRouter {
public:
    explicit PointerRouter(const ScreenStack& screens) : _screens(screens) {}

    void Route(const PointerEvent& event);
    /// Ends every press without a click.
    void CancelAll();

private:
    /// What one pointer holds, from its press to its release.
    struct Grip {
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        Vec2 start{};
    };

    Grip& GripOf(int pointer) { return _grips[pointer - MousePointer]; }
    SceneObject* ObjectAt(Vec2 point) const;
    void Press(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Release(const PointerEvent& event);

    const ScreenStack& _screens;
    std::array<Grip, TouchSlots - MousePointer> _grips;
};

} // namespace Engine
