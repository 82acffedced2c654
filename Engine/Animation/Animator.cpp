/*
 * Poses the objects below the animator once per Advance, and decides whether it needs another. The
 * state player and the overlays add to a shared rig, which is then applied, and the gaze turns
 * joints on top. Play, SetTrigger and the like call Wake, which puts the animator on the
 * AnimationSystem's list; Update drops it again once `_isAwake` is false.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"

namespace Engine {

// Defined here, where Rig is a complete type, as the `unique_ptr` to it requires.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields)
{
    fields.Optional("states", states)
        .Optional("clip", clip)
        .Optional("realTime", realTime)
        .Callable("Play", [this](std::string state) { Play(state); })
        .Callable("SetTrigger", [this](std::string trigger) { SetTrigger(trigger); });
    _gaze.Describe(fields);
}

void Animator::OnSwitchedOn()
{
    StartedPlayer();
    // Without this, listeners would be listed twice after switching off and on.
    _listeners.clear();
    for (const auto& component : Object().Components()) {
        if (auto* listener = dynamic_cast<ILookAtListener*>(component.get()))
            _listeners.push_back({component.get(), listener});
    }
    Wake();
}

void Animator::Play(std::string_view state)
{
    if (!StartedPlayer().Play(state))
        Log::Error("{} has no animation state \"{}\"", Object().Path(), state);
    Wake();
}

void Animator::SetTrigger(std::string_view trigger)
{
    if (StartedPlayer().Trigger(trigger))
        Wake();
}

void Animator::SetFloat(std::string_view parameter, float value)
{
    _player.SetNumber(parameter, value);
}

void Animator::SetLookAtWeights(const LookAtWeights& weights)
{
    _gaze.weights = weights;
    Wake();
}

// On first use, because a component earlier in the file may call here from its own `OnCreate`.
StatePlayer& Animator::StartedPlayer()
{
    if (!_rig) {
        _rig = std::make_unique<Rig>(Object());
        // A single `clip` takes precedence over `states`.
        _player.Start(clip ? AnimationStates::Of(clip) : states);
    }
    return _player;
}

void Animator::Wake()
{
    _isAwake = true;
    // `_isListed` keeps two wakes in one frame from adding the animator twice. One that is not
    // running is left out here, and OnSwitchedOn wakes it later.
    if (IsRunning() && !std::exchange(_isListed, true))
        AnimationSystem::Current().Add(*this);
}

void Animator::Advance()
{
    // By index and with a copy, because a callback may cause OnSwitchedOn to refill the list.
    for (std::size_t index = 0; index < _listeners.size(); ++index) {
        if (const Listener listener = _listeners[index]; listener.component && listener.component->IsRunning())
            Guarded([&] { listener.callbacks->OnLookAt(); });
    }

    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    const bool statesMove = StartedPlayer().Advance(seconds, *_rig);
    const bool overlaysMove = _overlays.Advance(seconds, *_rig);
    // Set before the events are raised, so that a Play called from one of them can wake the
    // animator again without being overwritten.
    _isAwake = statesMove || overlaysMove || !_listeners.empty() || _gaze.weights.overall > 0;

    _gaze.HoldJoints(*_rig);
    _rig->Apply();
    _gaze.Turn(Object());
    _rig->RaiseEvents();
}

} // namespace Engine
