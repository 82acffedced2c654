/*
 * Listens for press, drag and release on the stick and leaves its input in PlayerMovement, which
 * reads it on its own tick. The value stands until it is overwritten, so each way of losing the
 * finger has to end in Reset.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerListeners.h"

namespace Engine {
class UiRect;
}

namespace CodeBase::Player {
class PlayerMovement;
}

namespace CodeBase::Player::UI {

/// The stick that walks the player on a phone.
class UIVirtualJoystick : public Engine::Component,
                          public Engine::IPressListener,
                          public Engine::IDragListener,
                          public Engine::IReleaseListener {
public:
    void SetPlayerMovement(PlayerMovement& movement);
    /// Lets go of the stick.
    void Reset();

private:
    void Describe(Engine::Fields& fields) override;
    // If the stick disappears under the finger, the last tilt would otherwise keep the player
    // walking.
    void OnSwitchedOff() override { Reset(); }
    // A press counts as a first drag, so the stick tilts before the finger moves.
    void OnPointerDown(const Engine::PointerEvent& event) override { OnPointerDrag(event); }
    void OnPointerDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent&) override { Reset(); }
    void Tilt(Engine::Vec2 tilt);

    Engine::Ref<Engine::UiRect> containerRect;
    // May be unset; the input then works without a visible knob.
    Engine::Ref<Engine::UiRect> handleRect;
    /// The knob's travel in UI units.
    float joystickRange = 50;
    // Scales the input alone, not the knob. Values above 1 reach full walking speed at a smaller
    // tilt.
    float magnitudeMultiplier = 1;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    // Null until SetPlayerMovement is called; until then tilting moves only the knob.
    Engine::Ref<PlayerMovement> _playerMovement;
};

} // namespace CodeBase::Player::UI
