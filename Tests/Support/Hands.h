#pragma once

#include "Engine/Input/Control.h"

namespace Tests {

class Stage;

/// What a player does to the devices. Each gesture runs the frames that it takes, so its effects have happened when
/// it returns. Positions are pixels from the bottom left. On a phone the mouse is a finger.
class Hands {
public:
    explicit Hands(Stage& stage) : _stage(stage) {}

    /// `button` is a `Key`, a `MouseButton` or a `PadButton`.
    void Hold(Engine::Control button);
    void Release(Engine::Control button);
    void Press(Engine::Control button);
    void HoldFor(Engine::Control button, float seconds);
    void Tilt(Engine::Stick stick, Engine::Vec2 tilt);

    void MoveMouseTo(Engine::Vec2 position);
    /// As for looking around. A locked pointer keeps its position.
    void MoveMouseBy(Engine::Vec2 delta);
    void Click() { Press(Engine::MouseButton::Left); }
    void ClickAt(Engine::Vec2 position);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);
    void Scroll(float notches);

    void TouchDown(int finger, Engine::Vec2 position);
    void TouchMove(int finger, Engine::Vec2 position);
    void TouchUp(int finger);
    /// With a finger of its own.
    void Tap(Engine::Vec2 position);

    /// Of every key, button and finger.
    void LetGo();

private:
    Stage& _stage;
    Engine::Vec2 _mouse{};
};

} // namespace Tests
