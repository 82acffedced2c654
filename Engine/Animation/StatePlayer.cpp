/*
 * Moves an animator through its states and adds their clips to a Rig, fading from the state left
 * to the one entered. Play, Trigger and a state's own `next` lead to Enter, which keeps the old
 * visit for the fade. The public Advance moves the fade on, then hands the visits to the private
 * one, which advances their phase and adds their clips. The two fade weights add up to 1.
 */
#include "Engine/Animation/StatePlayer.h"

#include "Engine/Animation/Rig.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// The two clips that a state plays at once, and how much of the second.
struct Mix {
    const AssetPtr<AnimationClip>& first;
    const AssetPtr<AnimationClip>& second;
    float share;
};

Mix MixOf(const AnimationStates::State& state, float value)
{
    if (state.blend.empty())
        return {state.clip, state.clip, 0};
    // Points are expected in ascending order. With points at 0, 2 and 6, a value of 3 mixes the
    // clips at 2 and 6 with a share of 1 / 4; a value beyond either end takes the end clip alone.
    const auto above = std::ranges::find_if(state.blend, [value](const auto& point) { return point.at > value; });
    if (above == state.blend.begin())
        return {above->clip, above->clip, 0};
    const auto below = above - 1;
    // A clip blended with itself would make each of its events twice, and faintly.
    if (above == state.blend.end() || above->clip == below->clip)
        return {below->clip, below->clip, 0};
    return {below->clip, above->clip, (value - below->at) / (above->at - below->at)};
}

} // namespace

void StatePlayer::Start(AssetPtr<AnimationStates> states)
{
    _states = std::move(states);
    _current = {_states ? _states->First() : nullptr};
}

bool StatePlayer::Play(std::string_view state)
{
    const AnimationStates::State* found = _states ? _states->Find(state) : nullptr;
    if (found)
        Enter(*found);
    return found != nullptr;
}

bool StatePlayer::Trigger(std::string_view trigger)
{
    const AnimationStates::State* found = _current.state ? _states->After(*_current.state, trigger) : nullptr;
    if (found)
        Enter(*found);
    return found != nullptr;
}

void StatePlayer::SetNumber(std::string_view parameter, float value)
{
    if (const auto known = _numbers.find(parameter); known != _numbers.end())
        known->second = value;
    else
        _numbers.emplace(parameter, value);
}

float StatePlayer::Number(std::string_view parameter) const
{
    const auto known = _numbers.find(parameter);
    return known == _numbers.end() ? 0 : known->second;
}

bool StatePlayer::Advance(float seconds, Rig& rig)
{
    if (!_current.state)
        return false;
    if (_fadedIn < 1)
        _fadedIn = Clamp01(_fadedIn + seconds / _current.state->fade);
    if (_fadedIn < 1)
        Advance(_previous, seconds, 1 - _fadedIn, rig);
    const bool isMoving = Advance(_current, seconds, _fadedIn, rig);

    if (_current.hasPlayedOnce && !_current.state->next.empty() && Play(_current.state->next))
        return true;
    return isMoving || _fadedIn < 1;
}

void StatePlayer::Enter(const AnimationStates::State& state)
{
    // The blend value starts at the parameter's present number, so damping does not glide up from
    // 0 on entry. One outgoing visit is kept, so entering during a fade drops the older one.
    _previous = std::exchange(_current, {&state, 0, Number(state.parameter)});
    _fadedIn = state.fade > 0 ? 0 : 1;
}

bool StatePlayer::Advance(Visit& visit, float seconds, float weight, Rig& rig) const
{
    const AnimationStates::State& state = *visit.state;
    // Exponential, so a steady target is approached alike at any frame rate: with damping 0.5,
    // half a second covers about 63% of the way.
    const float catchUp = state.damping > 0 ? 1 - std::exp(-seconds / state.damping) : 1;
    visit.blendValue = Lerp(visit.blendValue, Number(state.parameter), catchUp);

    const Mix mix = MixOf(state, visit.blendValue);
    if (!mix.first) {
        visit.hasPlayedOnce = true;
        return false;
    }

    // Blending the rates, not the lengths, keeps a long idle from slowing the first steps of a walk.
    const float from = visit.phase;
    const float to = from + seconds * Lerp(1 / mix.first->Length(), 1 / mix.second->Length(), mix.share);
    const auto add = [&](const AssetPtr<AnimationClip>& clip, float share) {
        // `to` may exceed 1 here. Add wraps or clamps the time itself, while PassEvents needs it
        // unwrapped to find events past the loop's end.
        rig.Add(clip, to * clip->Length(), weight * share, Rig::Layer::Shared);
        rig.PassEvents(clip, from * clip->Length(), to * clip->Length(), weight * share);
    };
    add(mix.first, 1 - mix.share);
    add(mix.second, mix.share);

    const bool loops = mix.first->Loops();
    visit.hasPlayedOnce |= to > 1;
    // Without a loop the phase runs on past 1; held at 1, it would pass an event at the clip's
    // very end again in each further call.
    visit.phase = loops ? std::fmod(to, 1.0f) : to;
    return loops || !visit.hasPlayedOnce || !state.blend.empty();
}

} // namespace Engine
