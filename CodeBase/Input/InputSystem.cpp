/*
 * Turns the actions of the input table into the events and values of IInputSystem. The constructor
 * enables the table, picks touch or mouse and keys once by device, and subscribes the handlers
 * common to both. From then on buttons arrive as events, while movement, look and pointer position
 * are read from the actions on request. On touch devices the action that supplies the look vector
 * can change while running, through _lookAction.
 */
#include "CodeBase/Input/InputSystem.h"

#include "CodeBase/Input/PlayerInput.h"
#include "Engine/Platform/Device.h"
#include "Engine/UI/UiRect.h"

namespace CodeBase::Input {
namespace {

// The look vector is tuned for pixels of pointer travel a frame. A stick reads 1 at most, and would take half a minute
// to turn the player around.
constexpr float LookPixelsAtFullTilt = 15;

} // namespace

InputSystem::InputSystem() : _playerInput(std::make_unique<PlayerInput>())
{
    _playerInput->Enable();
    // Both branches set _lookAction, which the look getters dereference without a check.
    if (Engine::Device::IsMobile())
        ListenToTouches();
    else
        ListenToMouseAndKeys();

    const PlayerActions& player = _playerInput->Player;
    player.InteractStart.OnPerformed.Subscribe(this, &InputSystem::StartInteract);
    player.InteractEnd.OnPerformed.Subscribe(this, &InputSystem::EndInteract);
    Relay(player.Inventory, OnInventoryOpen);
    Relay(player.Sit, OnSit);
    Relay(player.Throw, OnThrowPreformed);
    Relay(player.HintRequested, OnHintRequested);
    Relay(player.Esc, OnEscapePressed);
    Relay(player.E, OnEPressed);
    Relay(player.Q, OnQPressed);
}

InputSystem::~InputSystem()
{
    Dispose();
}

Engine::Vec2 InputSystem::MoveVector() const
{
    return _playerInput->Player.Move.ReadValue();
}

Engine::Vec2 InputSystem::LookVector() const
{
    // A stick held halfway reads 0.5 and gives 7.5, while pointer travel of 12 stays 12.
    return _lookAction->ReadValue() * (_lookAction->ActiveControl().IsStick() ? LookPixelsAtFullTilt : 1);
}

bool InputSystem::IsLookTravel() const
{
    return _lookAction->ActiveControl().IsTravel();
}

Engine::Vec3 InputSystem::PointerPosition() const
{
    return {_playerInput->Player.Pointer.ReadValue(), 0};
}

void InputSystem::SetDeadZone(Engine::UiRect& deadZone)
{
    _deadZone = deadZone;
}

void InputSystem::Dispose()
{
    _playerInput->Disable();
}

void InputSystem::ListenToTouches()
{
    const PlayerActions& player = _playerInput->Player;
    player.Touch0.OnStarted.Subscribe(this, &InputSystem::UpdateLookAction);
    player.Touch0.OnPerformed.Subscribe(this, &InputSystem::UpdateLookAction);
    _lookAction = &player.Touch0Delta;
    _hasPointer = true;
}

void InputSystem::ListenToMouseAndKeys()
{
    const PlayerActions& player = _playerInput->Player;
    _lookAction = &player.Look;

    int number = 0;
    // The capture copies the counter after raising it, so each key keeps its own number: Number1
    // sends 1 and Number7 sends 7.
    for (Engine::InputAction* key : {&player.Number1, &player.Number2, &player.Number3, &player.Number4,
                                     &player.Number5, &player.Number6, &player.Number7})
        key->OnPerformed.Subscribe(this, [this, number = ++number] { OnNumberButtonPerformed(number); });
}

// The lambda keeps a reference to the event, so the event must live as long as the subscription.
// Those passed in are fields of this same object.
void InputSystem::Relay(Engine::InputAction& action, const Engine::Event<>& event)
{
    action.OnPerformed.Subscribe(this, [&event] { event(); });
}

void InputSystem::StartInteract()
{
    _hasPointer = true;
    OnInteractStarted(_playerInput->Player.Pointer.ReadValue());
}

void InputSystem::EndInteract()
{
    // Cleared before the event is raised, so a listener that asks HasPointer during the release
    // already gets false.
    _hasPointer = false;
    OnInteractPerformed(_playerInput->Player.Pointer.ReadValue());
}

void InputSystem::UpdateLookAction(const Engine::InputAction& firstTouch)
{
    // Until SetDeadZone has been called, look stays on Touch0Delta, as set in ListenToTouches.
    if (!_deadZone)
        return;
    const PlayerActions& player = _playerInput->Player;
    // Chosen anew each time Touch0 starts or performs, from where the first finger is at that
    // moment.
    _lookAction = _deadZone->ContainsScreenPoint(firstTouch.ReadValue()) ? &player.Touch1Delta : &player.Touch0Delta;
}

} // namespace CodeBase::Input
