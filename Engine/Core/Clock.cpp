/*
 * Advances game and real time each frame and pays game time out in fixed physics steps: a debt of
 * 0.05 gives two and carries 0.01 over.
 */
#include "Engine/Core/Clock.h"

#include <algorithm>

namespace Engine {

void Clock::BeginFrame(float seconds, bool frozen)
{
    ++_frame;
    _realDelta = std::clamp(seconds, 0.0f, LongestFrame);
    _delta = frozen ? 0 : _realDelta * _scale;
    _realNow += _realDelta;
    _now += _delta;
    _physicsDebt += _delta;
}

bool Clock::NextPhysicsStep()
{
    _inPhysicsStep = _physicsDebt >= PhysicsStep;
    if (_inPhysicsStep)
        _physicsDebt -= PhysicsStep;
    return _inPhysicsStep;
}

} // namespace Engine
