/*
 * Queues raw input and plays it back, once per update, into a table of control states. The Feed
 * methods only append to _queue; Update clears the last frame's deltas and pointer events, then
 * passes each entry to Apply, which picks the method for its kind. These methods end in Write,
 * which stamps the state and raises OnControlWritten, so listeners run in the middle of the
 * update. _fingers maps finger ids to touch slots, and what the slot in _primarySlot does is
 * mirrored to the primary touch.
 */
#include "Engine/Input/InputDevices.h"

#include "Engine/Platform/Cursor.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

using Phase = PointerEvent::Phase;

constexpr Vec2 Zero{0, 0};
// A fed button is exactly this or Zero; ApplyLeftButton's caller and Write compare against it to
// recognize a press.
constexpr Vec2 Held{1, 0};
constexpr float StickDeadZone = 0.15f;
// Stands for the mouse when it acts as a finger, so no real finger may be fed with this id.
constexpr InputDevices::FingerId MouseFinger = std::numeric_limits<InputDevices::FingerId>::min();

Vec2 WithoutDeadZone(Vec2 tilt)
{
    const float length = glm::length(tilt);
    // Stretches what lies beyond the dead zone to the range 0 to 1, so that the value does not
    // jump at its edge: a tilt of length 0.575 becomes (0.575 - 0.15) / 0.85 = 0.5. A corner tilt
    // longer than 1 is cut to 1, and a zero tilt never reaches the division.
    return length > StickDeadZone ? tilt / length * Clamp01((length - StickDeadZone) / (1 - StickDeadZone)) : Zero;
}

} // namespace

InputDevices::InputDevices(bool mouseIsFinger) : _mouseIsFinger(mouseIsFinger)
{
    if (Cursor::Exists())
        Cursor::Current().OnLocked.Subscribe(this, &InputDevices::ForgetMouseMovement);
}

void InputDevices::FeedButton(Control button, bool down)
{
    _queue.push_back({.kind = Fed::Kind::Button, .control = button, .value = down ? Held : Zero});
}

void InputDevices::FeedStick(Stick stick, Vec2 tilt)
{
    _queue.push_back({.kind = Fed::Kind::Stick, .control = stick, .value = WithoutDeadZone(tilt)});
}

void InputDevices::FeedMouseMove(Vec2 position, Vec2 delta)
{
    _queue.push_back({.kind = Fed::Kind::MouseMove, .value = position, .delta = delta});
}

void InputDevices::FeedScroll(Vec2 notches)
{
    _queue.push_back({.kind = Fed::Kind::Scroll, .delta = notches});
}

void InputDevices::FeedTouchDown(FingerId finger, Vec2 position)
{
    _queue.push_back({.kind = Fed::Kind::TouchDown, .value = position, .finger = finger});
}

void InputDevices::FeedTouchMove(FingerId finger, Vec2 position)
{
    _queue.push_back({.kind = Fed::Kind::TouchMove, .value = position, .finger = finger});
}

void InputDevices::FeedTouchUp(FingerId finger)
{
    _queue.push_back({.kind = Fed::Kind::TouchUp, .finger = finger});
}

void InputDevices::FeedReleaseAll()
{
    _queue.push_back({.kind = Fed::Kind::ReleaseAll});
}

void InputDevices::Update(bool frozen)
{
    // Raised before anything is applied, since Write stamps presses with it.
    ++_frame;
    _frozen = frozen;
    _pointerEvents.clear();
    // Deltas that are not zero are written back to zero, which listeners hear of too, before new
    // ones are summed.
    ClearDeltas();

    // A handler may feed more; that waits for the next frame.
    _applying.clear();
    // Swapping leaves handlers an empty queue to feed, so the vector that the loop walks cannot
    // grow under it.
    _applying.swap(_queue);
    for (const Fed& fed : _applying)
        Apply(fed);
}

Vec2 InputDevices::PointerPosition() const
{
    const Control finger(PrimaryTouch, TouchPart::Position);
    // If neither was ever written, both orders are 0 and the mouse position is used.
    return WriteOrder(finger) > WriteOrder(MouseAxis::Position) ? ValueOf(finger) : MousePosition();
}

void InputDevices::Apply(const Fed& fed)
{
    switch (fed.kind) {
    case Fed::Kind::Button:
        return fed.control == MouseButton::Left ? ApplyLeftButton(fed.value == Held) : Write(fed.control, fed.value);
    case Fed::Kind::Stick:
        return Write(fed.control, fed.value);
    case Fed::Kind::MouseMove:
        return MoveMouse(fed.value, fed.delta);
    case Fed::Kind::Scroll:
        // Adds up within the frame: two scrolls of (0, 1) read as (0, 2).
        return Write(MouseAxis::Scroll, Scroll() + fed.delta);
    case Fed::Kind::TouchDown:
        return LandFinger(fed.finger, fed.value);
    case Fed::Kind::TouchMove:
        return MoveFinger(fed.finger, fed.value);
    case Fed::Kind::TouchUp:
        return LiftFinger(fed.finger, Phase::Up);
    case Fed::Kind::ReleaseAll:
        return ReleaseAll();
    }
}

void InputDevices::ApplyLeftButton(bool down)
{
    if (_mouseIsFinger)
        return down ? LandFinger(MouseFinger, _hoverPosition) : LiftFinger(MouseFinger, Phase::Up);
    // Write would drop a repeated state as well, but only after a second pointer event had been
    // recorded.
    if (down == IsHeld(MouseButton::Left))
        return;
    _pointerEvents.push_back({down ? Phase::Down : Phase::Up, MousePointer, MousePosition()});
    // A click without a move must still take the pointer back from a finger that touched since.
    Write(MouseAxis::Position, MousePosition());
    Write(MouseButton::Left, down ? Held : Zero);
}

void InputDevices::MoveMouse(Vec2 position, Vec2 delta)
{
    // Remembered even while nothing touches, because ApplyLeftButton lands the finger here.
    // Without the button held, MoveFinger finds no slot and ignores the move.
    _hoverPosition = position;
    if (_mouseIsFinger)
        return MoveFinger(MouseFinger, position);
    _pointerEvents.push_back({Phase::Move, MousePointer, position, delta});
    Write(MouseAxis::Position, position);
    Write(MouseAxis::Delta, ValueOf(MouseAxis::Delta) + delta);
}

void InputDevices::LandFinger(FingerId finger, Vec2 position)
{
    // Looking for an empty entry finds the first free slot. A finger that is already down, or one
    // too many for the slots, is ignored.
    const auto slot = SlotOf(std::nullopt);
    if (!slot || SlotOf(finger))
        return;
    _fingers[*slot] = finger;
    // The role stays with this finger until it lifts. Others still down are not promoted then; the
    // next one to land takes over.
    if (!_primarySlot)
        _primarySlot = slot;

    _pointerEvents.push_back({Phase::Down, *slot, position});
    // The press comes last, so that whoever hears of it reads the new position.
    WriteTouch(*slot, TouchPart::Delta, Zero);
    WriteTouch(*slot, TouchPart::Position, position);
    WriteTouch(*slot, TouchPart::StartPosition, position);
    WriteTouch(*slot, TouchPart::Press, Held);
}

void InputDevices::MoveFinger(FingerId finger, Vec2 position)
{
    const auto slot = SlotOf(finger);
    if (!slot)
        return;
    // Measured against the stored position, so it must be computed before that is overwritten:
    // from (10, 10) to (14, 10) gives (4, 0).
    const Vec2 delta = position - ValueOf({*slot, TouchPart::Position});
    _pointerEvents.push_back({Phase::Move, *slot, position, delta});
    WriteTouch(*slot, TouchPart::Position, position);
    WriteTouch(*slot, TouchPart::Delta, ValueOf({*slot, TouchPart::Delta}) + delta);
}

void InputDevices::LiftFinger(FingerId finger, Phase phase)
{
    const auto slot = SlotOf(finger);
    if (!slot)
        return;
    _pointerEvents.push_back({phase, *slot, ValueOf({*slot, TouchPart::Position})});
    // Written while _primarySlot is still set, as otherwise the primary touch would miss the
    // release and stay held.
    WriteTouch(*slot, TouchPart::Press, Zero);
    _fingers[*slot].reset();
    if (_primarySlot == slot)
        _primarySlot.reset();
}

void InputDevices::ReleaseAll()
{
    // Each entry is copied, since LiftFinger empties the one in the array.
    for (const auto finger : _fingers) {
        if (finger)
            LiftFinger(*finger, Phase::Cancel);
    }
    // Has to precede the loop below, which puts the button to rest and would hide that it was
    // held.
    if (IsHeld(MouseButton::Left))
        _pointerEvents.push_back({Phase::Cancel, MousePointer, MousePosition()});
    for (int index = 0; index < Control::Count; ++index) {
        // Positions are left alone, so the pointer stays where it was instead of jumping to the
        // corner.
        if (const Control control = Control::AtIndex(index); !control.IsPosition())
            Rest(control);
    }
}

void InputDevices::ClearDeltas()
{
    Rest(MouseAxis::Delta);
    Rest(MouseAxis::Scroll);
    for (int slot = 0; slot <= PrimaryTouch; ++slot)
        Rest({slot, TouchPart::Delta});
}

void InputDevices::ForgetMouseMovement()
{
    // Until now the pointer was free, so what it moved in this frame was pointing, not looking round.
    Rest(MouseAxis::Delta);
}

std::optional<int> InputDevices::SlotOf(std::optional<FingerId> finger) const
{
    const auto slot = std::ranges::find(_fingers, finger);
    return slot != _fingers.end() ? std::optional(static_cast<int>(slot - _fingers.begin())) : std::nullopt;
}

void InputDevices::Write(Control control, Vec2 value)
{
    State& state = _states[control.Index()];
    if (control.IsButton()) {
        // Keyboards repeat a held key.
        if (value == state.value)
            return;
        // Letting go does not touch these stamps, so WentDown still holds for a button pressed and
        // released within one frame.
        if (value == Held)
            state.wentDownIn = _lastPressFrame = _frame;
    }
    state.value = value;
    // Counting starts at 1, which leaves 0 for controls never written. The state is complete
    // before the event, so listeners can read it.
    state.writeOrder = ++_writes;
    OnControlWritten(control);
}

void InputDevices::WriteTouch(int slot, TouchPart part, Vec2 value)
{
    Write({slot, part}, value);
    if (slot == _primarySlot)
        Write({PrimaryTouch, part}, value);
}

void InputDevices::Rest(Control control)
{
    // Leaves a control that is already at zero with its old write order and spares listeners the
    // event.
    if (ValueOf(control) != Zero)
        Write(control, Zero);
}

} // namespace Engine
