/*
 * Turns SDL events into calls on InputDevices, with positions in drawable pixels and y running
 * upwards, against SDL's own direction. Feed sorts each event by type and hands it to the mouse,
 * finger, gamepad or joystick path; a type that it does not know ends in FeedJoystick, which drops
 * it. Mouse position, stick tilts and held D-pad buttons are kept between events, because a single
 * event tells only a part of them.
 */
#include "Engine/Host/DeviceEvents.h"

#include "Engine/Input/InputDevices.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

// Holds only while Key lists the letters, and the digits from 1 to 9, in the same unbroken order
// as SDL's scancodes: D is three steps past A in both.
Key KeyAfter(Key first, int steps)
{
    return static_cast<Key>(static_cast<int>(first) + steps);
}

/// Keys go by their place, so that W, A, S and D lie together on every layout.
Key KeyOf(SDL_Scancode code)
{
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    // clang-format off
    switch (code) {
    // SDL puts 0 after 9, so it cannot be reached by counting from 1.
    case SDL_SCANCODE_0:        return Key::Digit0;
    // The back button of an Android device arrives as this code and acts as Escape.
    case SDL_SCANCODE_AC_BACK:
    case SDL_SCANCODE_ESCAPE:   return Key::Escape;
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_RETURN:   return Key::Enter;
    case SDL_SCANCODE_SPACE:    return Key::Space;
    case SDL_SCANCODE_TAB:      return Key::Tab;
    case SDL_SCANCODE_UP:       return Key::UpArrow;
    case SDL_SCANCODE_DOWN:     return Key::DownArrow;
    case SDL_SCANCODE_LEFT:     return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:    return Key::RightArrow;
    default:                    return Key::Other;
    }
    // clang-format on
}

std::optional<Control> MouseButtonOf(Uint8 button)
{
    // clang-format off
    switch (button) {
    case SDL_BUTTON_LEFT:   return MouseButton::Left;
    case SDL_BUTTON_RIGHT:  return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default:                return std::nullopt;
    }
    // clang-format on
}

std::optional<Control> PadButtonOf(Uint8 button)
{
    // clang-format off
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
    default:                      return std::nullopt;
    }
    // clang-format on
}

// Gives the D-pad buttons the bits of a joystick hat, so that TiltOfHat serves both. 0 means that
// the button is not part of the D-pad.
int HatBitOf(Uint8 button)
{
    // clang-format off
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:    return SDL_HAT_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:  return SDL_HAT_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:  return SDL_HAT_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return SDL_HAT_RIGHT;
    default:                               return 0;
    }
    // clang-format on
}

// Opposite directions cancel out. Up and right together give (1, 1), which is shortened to about
// (0.71, 0.71), so that a diagonal is no stronger than a straight push.
Vec2 TiltOfHat(int bits)
{
    const auto held = [&](int bit) { return bits & bit ? 1.0f : 0.0f; };
    return ClampLength({held(SDL_HAT_RIGHT) - held(SDL_HAT_LEFT), held(SDL_HAT_UP) - held(SDL_HAT_DOWN)}, 1);
}

/// Axis 0 runs right and axis 1 down.
Vec2 Tilt(Vec2& stick, int axis, Sint16 value)
{
    // Sint16 reaches further down than up: -32768 / 32767 falls just below -1 and is raised to -1.
    const float tilt = std::max(-1.0f, static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX);
    stick[axis] = axis == 0 ? tilt : -tilt;
    return stick;
}

/// A gamepad sends every change a second time as a plain joystick.
bool IsGamepad(SDL_JoystickID device)
{
    return SDL_GameControllerFromInstanceID(device) != nullptr;
}

// At least 1 on both sides, so that FeedMouseMove can divide by the result even if a size of zero
// is reported.
Vec2 SizeBy(void (*measure)(SDL_Window*, int*, int*), SDL_Window* window)
{
    glm::ivec2 size{};
    measure(window, &size.x, &size.y);
    return glm::max(size, 1);
}

void FeedFinger(const SDL_TouchFingerEvent& finger, SDL_Window* window, InputDevices& devices)
{
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return; // A touchpad moves the mouse already.
    // SDL gives the finger's place as fractions of the window from the top left. In 800 by 600
    // pixels, 0.25 across and 0.25 down become (200, 450).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * SizeBy(SDL_GL_GetDrawableSize, window);
    if (finger.type == SDL_FINGERDOWN)
        devices.FeedTouchDown(finger.fingerId, position);
    else if (finger.type == SDL_FINGERMOTION)
        devices.FeedTouchMove(finger.fingerId, position);
    else
        devices.FeedTouchUp(finger.fingerId);
}

} // namespace

void DeviceEvents::Feed(const SDL_Event& event, SDL_Window* window, InputDevices& devices)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A key that is held down repeats its press, and those repeats are not new presses.
        if (!event.key.repeat)
            devices.FeedButton(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto button = MouseButtonOf(event.button.button))
            devices.FeedButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        return;
    case SDL_MOUSEMOTION:
        return FeedMouseMove(event.motion, window, devices);
    case SDL_MOUSEWHEEL:
        return devices.FeedScroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return FeedFinger(event.tfinger, window, devices);
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return FeedGamepad(event, devices);
    default:
        return FeedJoystick(event, devices);
    }
}

void DeviceEvents::FeedMouseMove(const SDL_MouseMotionEvent& motion, SDL_Window* window, InputDevices& devices)
{
    const Vec2 pixels = SizeBy(SDL_GL_GetDrawableSize, window);
    // Mouse events count in window units, which can be larger than pixels: a 1280x720 window with
    // 2560x1440 pixels gives a scale of (2, -2). The minus turns y upwards.
    const Vec2 scale = pixels / SizeBy(SDL_GetWindowSize, window) * Vec2(1, -1);
    if (SDL_GetRelativeMouseMode()) {
        // A locked pointer has no place of its own, so it is held at the centre and just the
        // relative motion counts.
        _mousePosition = pixels / 2.0f;
        devices.FeedMouseMove(*_mousePosition, Vec2(motion.xrel, motion.yrel) * scale);
        return;
    }
    // The event's own delta would count the jump that the pointer makes when it is set free.
    const Vec2 position = Vec2(0, pixels.y - 1) + Vec2(motion.x, motion.y) * scale;
    // With a scale of (2, -2) and 1440 rows, the window point (100, 50) lies at (200, 1439 - 100)
    // = (200, 1339). Without a remembered place the delta is zero.
    devices.FeedMouseMove(position, position - _mousePosition.value_or(position));
    _mousePosition = position;
}

void DeviceEvents::FeedGamepad(const SDL_Event& event, InputDevices& devices)
{
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        // SDL numbers the axes left x, left y, right x, right y and then the triggers, which
        // neither branch takes. Subtracting RIGHTX turns 2 and 3 into the 0 and 1 that Tilt
        // expects.
        const int axis = event.caxis.axis;
        if (axis <= SDL_CONTROLLER_AXIS_LEFTY)
            devices.FeedStick(Stick::GamepadLeft, Tilt(_leftStick, axis, event.caxis.value));
        else if (axis <= SDL_CONTROLLER_AXIS_RIGHTY)
            devices.FeedStick(Stick::GamepadRight,
                              Tilt(_rightStick, axis - SDL_CONTROLLER_AXIS_RIGHTX, event.caxis.value));
        return;
    }
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    if (const auto button = PadButtonOf(event.cbutton.button)) {
        devices.FeedButton(*button, down);
    } else if (const int bit = HatBitOf(event.cbutton.button)) {
        // If right is pressed while up is held, both bits are set; releasing up clears its own bit
        // alone, and the tilt goes from diagonal to right.
        _dpadButtons = down ? _dpadButtons | bit : _dpadButtons & ~bit;
        devices.FeedStick(Stick::GamepadDpad, TiltOfHat(_dpadButtons));
    }
}

void DeviceEvents::FeedJoystick(const SDL_Event& event, InputDevices& devices)
{
    switch (event.type) {
    case SDL_JOYDEVICEADDED:
        // Here `which` is an index into the device list, while in the other joystick events it is
        // an instance id. A device must be opened before SDL reports its axes and buttons.
        if (SDL_IsGameController(event.jdevice.which))
            SDL_GameControllerOpen(event.jdevice.which);
        else
            SDL_JoystickOpen(event.jdevice.which);
        return;
    case SDL_JOYDEVICEREMOVED:
        if (IsGamepad(event.jdevice.which))
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.jdevice.which));
        else if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(event.jdevice.which))
            SDL_JoystickClose(joystick);
        return;
    case SDL_JOYAXISMOTION:
        if (!IsGamepad(event.jaxis.which) && event.jaxis.axis < 2)
            devices.FeedStick(Stick::Joystick, Tilt(_joystick, event.jaxis.axis, event.jaxis.value));
        return;
    case SDL_JOYHATMOTION:
        if (!IsGamepad(event.jhat.which))
            devices.FeedStick(Stick::JoystickHat, TiltOfHat(event.jhat.value));
        return;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (!IsGamepad(event.jbutton.which) && event.jbutton.button == 0)
            devices.FeedButton(PadButton::JoystickTrigger, event.type == SDL_JOYBUTTONDOWN);
        return;
    default:
        return;
    }
}

} // namespace Engine
