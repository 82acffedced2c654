/*
 * Feeds input to the devices and then steps the stage, so that the game sees each change in a
 * frame of its own. `_mouse` remembers where the free pointer is, because moves are fed as a
 * position together with a delta. The compound gestures are built from the simple ones and take
 * the sum of their frames.
 */
#include "Tests/Support/Hands.h"

#include "Engine/Input/InputDevices.h"
#include "Engine/Platform/Cursor.h"
#include "Tests/Support/Stage.h"

namespace Tests {

using Engine::Control;
using Engine::InputDevices;
using Engine::Vec2;

void Hands::Hold(Control button)
{
    InputDevices::Current().FeedButton(button, true);
    _stage.Step();
}

void Hands::Release(Control button)
{
    InputDevices::Current().FeedButton(button, false);
    _stage.Step();
}

void Hands::Press(Control button)
{
    // Down and up fall into separate frames. Fed within one frame, the press could go unnoticed.
    Hold(button);
    Release(button);
}

void Hands::HoldFor(Control button, float seconds)
{
    // Fed directly, because `Hold` would add a frame to the time asked for.
    InputDevices::Current().FeedButton(button, true);
    _stage.RunFor(seconds);
    Release(button);
}

void Hands::Tilt(Engine::Stick stick, Vec2 tilt)
{
    InputDevices::Current().FeedStick(stick, tilt);
    _stage.Step();
}

void Hands::MoveMouseTo(Vec2 position)
{
    // A pointer that is put somewhere has not travelled there, so the view does not turn.
    _mouse = position;
    InputDevices::Current().FeedMouseMove(_mouse, Vec2(0));
    _stage.Step();
}

void Hands::MoveMouseBy(Vec2 delta)
{
    if (!Engine::Cursor::IsLocked())
        _mouse += delta;
    // The delta is passed on even when the pointer is locked and its position stays, as looking
    // around depends on it.
    InputDevices::Current().FeedMouseMove(_mouse, delta);
    _stage.Step();
}

void Hands::ClickAt(Vec2 position)
{
    MoveMouseTo(position);
    Click();
}

void Hands::Drag(Vec2 from, Vec2 to, int frames)
{
    MoveMouseTo(from);
    Hold(Engine::MouseButton::Left);
    // Each delta is measured from where the pointer is now, so rounding does not add up and the
    // last move ends at `to`. A drag of 100 pixels in 10 frames moves 10 at a time.
    for (int frame = 1; frame <= frames; ++frame)
        MoveMouseBy(Engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)) - _mouse);
    Release(Engine::MouseButton::Left);
}

void Hands::Scroll(float notches)
{
    InputDevices::Current().FeedScroll({0, notches});
    _stage.Step();
}

void Hands::TouchDown(int finger, Vec2 position)
{
    InputDevices::Current().FeedTouchDown(finger, position);
    _stage.Step();
}

void Hands::TouchMove(int finger, Vec2 position)
{
    InputDevices::Current().FeedTouchMove(finger, position);
    _stage.Step();
}

void Hands::TouchUp(int finger)
{
    InputDevices::Current().FeedTouchUp(finger);
    _stage.Step();
}

void Hands::Tap(Vec2 position)
{
    // Differs from the fingers that tests number from 0, so a tap leaves a touch that is being
    // held alone.
    constexpr int TappingFinger = -1;
    TouchDown(TappingFinger, position);
    TouchUp(TappingFinger);
}

void Hands::LetGo()
{
    InputDevices::Current().FeedReleaseAll();
    _stage.Step();
}

} // namespace Tests
