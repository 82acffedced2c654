/*
 * Runs one dial: it starts at a random position and steps through its list on clicks. A turn is a
 * coroutine spread over several frames, and `_rotating` keeps a second one from starting
 * meanwhile. The new value is stored as the turn begins, but `OnInteracted` reports it only at the
 * end.
 */
#include "CodeBase/LockInteractive/LockPart.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"

#include <algorithm>

namespace CodeBase::LockInteractive {
namespace {

constexpr float TurnSeconds = 0.2f;

} // namespace

void LockPart::LockValue::Describe(Engine::Fields& fields)
{
    fields.Required("value", value)
        .About("the digit that the dial shows here")
        .Required("rotation", rotation)
        .About("Euler degrees: the dial's local rotation at this digit");
}

void LockPart::Construct()
{
    if (values.empty())
        return;
    _currentValueIndex = Engine::Random::Index(values.size());
    _currentValue = values[_currentValueIndex];
    Object().SetLocalRotation(_currentValue.rotation);
}

bool LockPart::CanShow(int value) const
{
    return std::ranges::find(values, value, &LockValue::value) != values.end();
}

void LockPart::Describe(Engine::Fields& fields)
{
    fields.NotEmpty("values", values)
        .About("in turning order: a click turns the dial to the next, and from the last back to the first, in 0.2 s");
}

void LockPart::OnPointerClick(const Engine::PointerEvent&)
{
    if (_state && !_rotating && !values.empty())
        Turn();
}

Engine::Task<> LockPart::Turn()
{
    _rotating = true;
    // With three positions, index 2 goes to (2 + 1) % 3 = 0. The click handler has ruled out an
    // empty list, which would make this a division by zero.
    _currentValueIndex = (_currentValueIndex + 1) % values.size();
    _currentValue = values[_currentValueIndex];

    const Engine::Quat start = Object().LocalRotation();
    for (float time = 0; time <= TurnSeconds;) {
        co_await Engine::NextFrame();
        time += Engine::Time::Delta();
        Object().SetLocalRotation(Engine::Lerp(start, _currentValue.rotation, time / TurnSeconds));
    }
    // The last frame can overshoot: 0.19 s plus a frame of 0.03 s gives a factor of 1.1. Setting
    // the exact rotation keeps errors from adding up over turns.
    Object().SetLocalRotation(_currentValue.rotation);
    // Cleared before the event, so that listeners find the dial ready for another turn.
    _rotating = false;
    OnInteracted(_currentValue.value);
}

} // namespace CodeBase::LockInteractive
