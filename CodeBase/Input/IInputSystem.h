#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Engine {
class UiRect;
}

namespace CodeBase::Input {

/// All player input: buttons as events, movement as values. Positions are screen pixels.
class IInputSystem {
public:
    virtual ~IInputSystem() = default;

    Engine::Event<> OnEscapePressed;
    /// The press, with the pointer's position.
    Engine::Event<Engine::Vec2> OnInteractStarted;
    /// The release, with the pointer's position.
    Engine::Event<Engine::Vec2> OnInteractPerformed;
    /// From 1 to 7; never on a mobile platform.
    Engine::Event<int> OnNumberButtonPerformed;
    Engine::Event<> OnSit;
    Engine::Event<> OnThrowPreformed;
    Engine::Event<> OnHintRequested;
    Engine::Event<> OnEPressed;
    Engine::Event<> OnQPressed;
    Engine::Event<> OnInventoryOpen;

    virtual Engine::Vec2 MoveVector() const = 0;
    virtual Engine::Vec2 LookVector() const = 0;
    virtual Engine::Vec3 PointerPosition() const = 0;
    /// True between a press and its release; on a mobile platform also before the first release.
    virtual bool HasPointer() const = 0;

    /// The on-screen joystick's rectangle. When the first finger lands in it, the second one looks.
    virtual void SetDeadZone(Engine::UiRect& deadZone) = 0;

    /// Whether the look vector is the travel of a pointer in this frame (the mouse, a finger), rather than a stick's
    /// tilt, which is a rate.
    virtual bool IsLookTravel() const = 0;
    /// The look vector as a turn over this frame, for a speed in degrees a second for each unit of it. A tilt lasts
    /// the frame. Travel counts as a frame of 60 a second, however long this one was, so that the same sweep of the
    /// hand turns as far at any frame rate; while game time stands still, nothing turns.
    Engine::Vec2 LookOverFrame(float deltaTime) const;

    /// Whether a panel takes a press or release there: the joystick, a button, the card of a dialogue. Such a tap is
    /// the panel's alone and does not reach the world behind it. A locked pointer aims past the panels.
    bool IsOnPanel(Engine::Vec2 position) const;
};

} // namespace CodeBase::Input
