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
    fields.Required("value", value).Required("rotation", rotation);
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
    fields.NotEmpty("values", values);
}

void LockPart::OnPointerClick(const Engine::PointerEvent&)
{
    if (_state && !_rotating && !values.empty())
        Turn();
}

Engine::Task<> LockPart::Turn()
{
    _rotating = true;
    _currentValueIndex = (_currentValueIndex + 1) % values.size();
    _currentValue = values[_currentValueIndex];

    const Engine::Quat start = Object().LocalRotation();
    for (float time = 0; time <= TurnSeconds;) {
        co_await Engine::NextFrame();
        time += Engine::Time::Delta();
        Object().SetLocalRotation(Engine::Lerp(start, _currentValue.rotation, time / TurnSeconds));
    }
    Object().SetLocalRotation(_currentValue.rotation);
    _rotating = false;
    OnInteracted(_currentValue.value);
}

} // namespace CodeBase::LockInteractive
