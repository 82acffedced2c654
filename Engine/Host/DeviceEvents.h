#pragma once

#include "Engine/Core/Math.h"

union SDL_Event;
struct SDL_Window;

namespace Engine {

class InputDevices;

/// Passes the window's keyboard, mouse, touch, gamepad and joystick events on to the input devices.
class DeviceEvents {
public:
    void Feed(const SDL_Event& event, SDL_Window* window, InputDevices& devices);

private:
    void FeedGamepad(const SDL_Event& event, InputDevices& devices);
    void FeedJoystick(const SDL_Event& event, InputDevices& devices);

    // Each event carries one axis or one button of a stick, so the rest is kept here.
    Vec2 _leftStick{};
    Vec2 _rightStick{};
    Vec2 _joystick{};
    int _dpadButtons = 0;
};

} // namespace Engine
