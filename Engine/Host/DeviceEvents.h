#pragma once

#include "Engine/Core/Math.h"

#include <optional>

union SDL_Event;
struct SDL_MouseMotionEvent;
struct SDL_Window;

namespace Engine {

class InputDevices;

/// Passes the window's keyboard, mouse, touch, gamepad and joystick events on to the input devices.
class DeviceEvents {
public:
    void Feed(const SDL_Event& event, SDL_Window* window, InputDevices& devices);
    /// The pointer's next place is not to count as a movement.
    void ForgetMousePosition() { _mousePosition.reset(); }

private:
    void FeedMouseMove(const SDL_MouseMotionEvent& motion, SDL_Window* window, InputDevices& devices);
    void FeedGamepad(const SDL_Event& event, InputDevices& devices);
    void FeedJoystick(const SDL_Event& event, InputDevices& devices);

    std::optional<Vec2> _mousePosition;
    // Each event carries one axis or one button of a stick, so the rest is kept here.
    Vec2 _leftStick{};
    Vec2 _rightStick{};
    Vec2 _joystick{};
    int _dpadButtons = 0;
};

} // namespace Engine
