/*
 * Converts the finger's place in the container into a tilt, which Tilt writes to PlayerMovement
 * and shows on the knob. Press and drag take the same path, and letting go is a tilt of zero.
 */
#include "CodeBase/Player/UI/UIVirtualJoystick.h"

#include "CodeBase/Player/PlayerMovement.h"
#include "Engine/UI/UiRect.h"

namespace CodeBase::Player::UI {
namespace {

/// The stick is fully tilted a little before the finger reaches the rim.
constexpr float TiltPerWidth = 2.5f;

} // namespace

void UIVirtualJoystick::Describe(Engine::Fields& fields)
{
    fields.Required("containerRect", containerRect, Engine::Sibling)
        .Optional("handleRect", handleRect)
        .Optional("joystickRange", joystickRange)
        .Optional("magnitudeMultiplier", magnitudeMultiplier)
        .Optional("invertXOutputValue", invertXOutputValue)
        .Optional("invertYOutputValue", invertYOutputValue);
}

void UIVirtualJoystick::SetPlayerMovement(PlayerMovement& movement)
{
    _playerMovement = movement;
    // Clears any input left in the movement and centres the knob.
    Reset();
}

void UIVirtualJoystick::Reset()
{
    Tilt({0, 0});
}

void UIVirtualJoystick::OnPointerDrag(const Engine::PointerEvent& event)
{
    const Engine::Vec2 size = containerRect->SizeDelta();
    // A rectangle without area would mean a division by zero. At a width of 200, a local x of 40
    // gives 40 / 200 * 2.5 = 0.5, and full tilt comes at 80.
    if (size.x > 0 && size.y > 0)
        Tilt(containerRect->ScreenToLocal(event.position) / size * TiltPerWidth);
}

void UIVirtualJoystick::Tilt(Engine::Vec2 tilt)
{
    const Engine::Vec2 signs(invertXOutputValue ? -1 : 1, invertYOutputValue ? -1 : 1);
    // The vector goes out unclamped, because PlayerMovement limits its length when reading it. The
    // knob gets its own clamp and ignores inversion, so it stays under the finger.
    if (_playerMovement)
        _playerMovement->InputVector = tilt * signs * magnitudeMultiplier;
    if (handleRect)
        handleRect->SetAnchoredPosition(Engine::ClampLength(tilt, 1) * joystickRange);
}

} // namespace CodeBase::Player::UI
