#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Input/Control.h"
#include "Engine/Input/PointerEvent.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// Keyboard, mouse, touch screen, gamepad and joystick. The window, on-screen buttons and tests all feed it the same
/// way. What is fed takes effect in the next `Update`, one event at a time, so a press and a release within one frame
/// are both seen. Positions are pixels from the bottom left.
class InputDevices : public Ambient<InputDevices>, public Owner {
public:
    /// Any number that tells the fingers on the screen apart.
    using FingerId = std::int64_t;

    /// With `mouseIsFinger` there is no mouse: holding its left button touches the screen.
    explicit InputDevices(bool mouseIsFinger = false);

    /// `button` is a `Key`, a `MouseButton` or a `PadButton`.
    void FeedButton(Control button, bool down);
    /// Each axis from -1 to 1, up positive. A small dead zone is taken off.
    void FeedStick(Stick stick, Vec2 tilt);
    /// A locked pointer has a delta but keeps its position.
    void FeedMouseMove(Vec2 position, Vec2 delta);
    /// In notches, up positive.
    void FeedScroll(Vec2 notches);
    void FeedTouchDown(FingerId finger, Vec2 position);
    void FeedTouchMove(FingerId finger, Vec2 position);
    void FeedTouchUp(FingerId finger);
    /// Lets go of everything. For when the window loses the focus, since it then hears of no release.
    void FeedReleaseAll();

    /// The first step of a frame. While the game is `frozen` its actions take no new press.
    void Update(bool frozen = false);

    bool IsHeld(Control button) const { return ValueOf(button).x != 0; }
    bool WentDown(Control button) const { return _states[button.Index()].wentDownIn == _frame; }
    /// Whether any key, button or finger went down in this frame.
    bool AnythingWentDown() const { return _lastPressFrame == _frame; }
    Vec2 MousePosition() const { return ValueOf(MouseAxis::Position); }
    /// Summed over the frame.
    Vec2 Scroll() const { return ValueOf(MouseAxis::Scroll); }
    /// This frame's, in order.
    std::span<const PointerEvent> PointerEvents() const { return _pointerEvents; }

    /// The mouse or the primary finger, whichever was used last.
    Vec2 PointerPosition() const;
    bool PointerWentDown() const { return WentDown(MouseButton::Left) || WentDown({PrimaryTouch, TouchPart::Press}); }

    Vec2 ValueOf(Control control) const { return _states[control.Index()].value; }
    /// Larger for the control that was written later; 0 if it never was.
    std::int64_t WriteOrder(Control control) const { return _states[control.Index()].writeOrder; }
    /// Counts the updates.
    std::int64_t Frame() const { return _frame; }
    bool IsFrozen() const { return _frozen; }

    Event<Control> OnControlWritten;

private:
    struct Fed {
        enum class Kind { Button, Stick, MouseMove, Scroll, TouchDown, TouchMove, TouchUp, ReleaseAll };

        Kind kind;
        Control control;
        Vec2 value{};
        Vec2 delta{};
        FingerId finger = 0;
    };

    struct State {
        Vec2 value{};
        std::int64_t writeOrder = 0;
        std::int64_t wentDownIn = -1;
    };

    void Apply(const Fed& fed);
    void ApplyLeftButton(bool down);
    void MoveMouse(Vec2 position, Vec2 delta);
    void LandFinger(FingerId finger, Vec2 position);
    void MoveFinger(FingerId finger, Vec2 position);
    void LiftFinger(FingerId finger, PointerEvent::Phase phase);
    void ReleaseAll();
    void ClearDeltas();
    void ForgetMouseMovement();

    std::optional<int> SlotOf(std::optional<FingerId> finger) const;
    void Write(Control control, Vec2 value);
    void WriteTouch(int slot, TouchPart part, Vec2 value);
    void Rest(Control control);

    bool _mouseIsFinger;
    Vec2 _hoverPosition{};
    std::vector<Fed> _queue;
    std::vector<Fed> _applying;
    std::array<State, Control::Count> _states;
    std::array<std::optional<FingerId>, TouchSlots> _fingers;
    std::optional<int> _primarySlot;
    std::vector<PointerEvent> _pointerEvents;
    std::int64_t _frame = 0;
    std::int64_t _writes = 0;
    std::int64_t _lastPressFrame = -1;
    bool _frozen = false;
};

} // namespace Engine
