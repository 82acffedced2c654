/*
 * Turns writes to controls into the started, performed and canceled phases of an action. Follow
 * drops writes that no unmasked binding uses, has ReadControls fold all bindings into one reading,
 * and then applies the rules of the action's type. Value and button actions keep in _underWay
 * whether a cancel is still owed; a pass-through leaves it false. The reading is stored before a
 * phase is raised, so handlers see the new value.
 */
#include "Engine/Input/InputAction.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/InputDevices.h"

#include <algorithm>

namespace Engine {

void InputAction::Enable()
{
    // Enabling twice does nothing. With the initial check, a button already held counts as under
    // way without raising a phase, so it gives no press until it is let go and pressed again.
    if (std::exchange(_enabled, true) || !_definition.initialStateCheck)
        return;
    ReadControls();
    _underWay = _definition.type != Type::PassThrough && _reading.value != Vec2(0);
}

void InputAction::Disable()
{
    _enabled = false;
    // Cleared before the cancel is raised, so that its handlers read zero.
    _reading = {};
    if (std::exchange(_underWay, false))
        Raise({&OnCanceled});
}

void InputAction::ApplyFilter(const BindingFilter& filter)
{
    for (InputBinding& binding : _bindings)
        binding.ApplyFilter(filter);
    if (_enabled) {
        // Cancels what a control that is now masked was holding up.
        Disable();
        Enable();
    }
}

void InputAction::Follow(Control written, bool takesPresses)
{
    const auto usesIt = [&](const InputBinding& binding) { return binding.Uses(written); };
    if (!_enabled || std::ranges::none_of(_bindings, usesIt))
        return;

    // Taken before ReadControls overwrites it, since FollowAsValue compares the two.
    const Vec2 previous = _reading.value;
    ReadControls();
    switch (_definition.type) {
    case Type::Value:
        return FollowAsValue(previous);
    case Type::Button:
        // Letting go of one control while another is still held is no new press.
        return FollowAsButton(takesPresses && IsPressed(InputDevices::Current().ValueOf(written)));
    case Type::PassThrough:
        return Raise({&OnPerformed});
    }
}

void InputAction::ReadControls()
{
    const bool latestWins = _definition.type == Type::PassThrough;
    _reading = {};
    for (const InputBinding& binding : _bindings)
        _reading = InputBinding::Choose(_reading, binding.Read(InputDevices::Current(), latestWins), latestWins);
}

void InputAction::FollowAsButton(bool takesPresses)
{
    const bool pressed = IsPressed(_reading.value);
    // A press that is not taken leaves _underWay false, so letting go of it raises nothing either.
    if (pressed == _underWay || (pressed && !takesPresses))
        return;
    // With Trigger::Release a press raises only OnStarted, and the release raises OnPerformed and
    // then OnCanceled.
    _underWay = pressed;
    if (pressed)
        Raise({&OnStarted, _definition.trigger != Trigger::Release ? &OnPerformed : nullptr});
    else
        Raise({_definition.trigger != Trigger::Press ? &OnPerformed : nullptr, &OnCanceled});
}

void InputAction::FollowAsValue(Vec2 previous)
{
    if (_reading.value == previous)
        return;
    // Going from 0 to (1, 0) raises OnStarted and OnPerformed, from there to (0, 1) only
    // OnPerformed, and back to 0 only OnCanceled.
    const bool wasUnderWay = std::exchange(_underWay, _reading.value != Vec2(0));
    if (_underWay)
        Raise({wasUnderWay ? nullptr : &OnStarted, &OnPerformed});
    else
        Raise({&OnCanceled});
}

void InputAction::Raise(std::initializer_list<const Phase*> phases)
{
    // A handler may destroy the table that this action belongs to.
    const Lifetime life = Life();
    for (const Phase* phase : phases) {
        if (phase && life.IsAlive())
            Guarded([&] { (*phase)(*this); });
    }
}

} // namespace Engine
