#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Enter, Space, Tab, UpArrow, DownArrow, LeftArrow, RightArrow,
    Other, ///< every key that has no name here
};
// clang-format on
enum class MouseButton { Left, Right, Middle };
enum class PadButton { South, East, West, North, JoystickTrigger };
enum class Stick { GamepadLeft, GamepadRight, GamepadDpad, Joystick, JoystickHat };
enum class MouseAxis { Position, Delta, Scroll };
enum class TouchPart { Press, Position, StartPosition, Delta };

/// A finger keeps the lowest slot that was free when it landed.
inline constexpr int TouchSlots = 10;
/// An extra slot that mirrors one finger: the first to land while no other is mirrored.
inline constexpr int PrimaryTouch = TouchSlots;

/// One value of one device. Every value is a `Vec2`; a button is (1, 0) while it is held.
class Control {
    static constexpr int TouchParts = static_cast<int>(TouchPart::Delta) + 1;
    static constexpr int FirstMouseButton = static_cast<int>(Key::Other) + 1;
    static constexpr int FirstPadButton = FirstMouseButton + static_cast<int>(MouseButton::Middle) + 1;
    static constexpr int FirstStick = FirstPadButton + static_cast<int>(PadButton::JoystickTrigger) + 1;
    static constexpr int FirstMouseAxis = FirstStick + static_cast<int>(Stick::JoystickHat) + 1;
    static constexpr int FirstTouchPart = FirstMouseAxis + static_cast<int>(MouseAxis::Scroll) + 1;

public:
    static constexpr int Count = FirstTouchPart + (PrimaryTouch + 1) * TouchParts;

    constexpr Control() : Control(Key::Other) {}
    constexpr Control(Key key) : _index(static_cast<int>(key)) {}
    constexpr Control(MouseButton button) : _index(FirstMouseButton + static_cast<int>(button)) {}
    constexpr Control(PadButton button) : _index(FirstPadButton + static_cast<int>(button)) {}
    constexpr Control(Stick stick) : _index(FirstStick + static_cast<int>(stick)) {}
    constexpr Control(MouseAxis axis) : _index(FirstMouseAxis + static_cast<int>(axis)) {}
    constexpr Control(int slot, TouchPart part) : _index(FirstTouchPart + slot * TouchParts + static_cast<int>(part)) {}

    static constexpr Control AtIndex(int index)
    {
        Control control;
        control._index = index;
        return control;
    }

    constexpr int Index() const { return _index; }
    constexpr bool IsKey() const { return _index < FirstMouseButton; }
    constexpr bool IsTouch() const { return _index >= FirstTouchPart; }
    constexpr bool IsButton() const { return _index < FirstStick || Is(TouchPart::Press); }
    constexpr bool IsStick() const { return _index >= FirstStick && _index < FirstMouseAxis; }
    /// The distance moved since the last frame, rather than where a thing is or how far it is held over.
    constexpr bool IsTravel() const
    {
        return *this == MouseAxis::Delta || *this == MouseAxis::Scroll || Is(TouchPart::Delta);
    }
    constexpr bool IsPosition() const
    {
        return *this == MouseAxis::Position || Is(TouchPart::Position) || Is(TouchPart::StartPosition);
    }

    constexpr bool operator==(const Control&) const = default;

private:
    constexpr bool Is(TouchPart part) const
    {
        return IsTouch() && (_index - FirstTouchPart) % TouchParts == static_cast<int>(part);
    }

    int _index;
};

/// A stick counts as a pressed button from half its travel.
constexpr bool IsPressed(Vec2 value)
{
    constexpr float PressPoint = 0.5f;
    return value.x * value.x + value.y * value.y >= PressPoint * PressPoint;
}

} // namespace Engine
