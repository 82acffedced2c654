/*
 * Moves every track of a timeline along in a lane of its own, which starts clips in list order and
 * has at most one active. Behaviours act when created and undo their effect when destroyed.
 */
#include "Engine/Timeline/Playback.h"

#include "Engine/Core/Log.h"
#include "Engine/Timeline/Director.h"

namespace Engine {
namespace {

// Rounding must not open a gap of one frame between clips that were written to touch.
constexpr float Slack = 1e-3f;

} // namespace

Playback::Playback(AssetPtr<Timeline> timeline, Director& director)
    : _timeline(std::move(timeline)), _director(director)
{
    for (const auto& track : _timeline->Tracks()) {
        Lane& lane = _lanes.emplace_back();
        lane.bound = director.Bound(track->Binding());
        lane.clips = track->Clips();
        lane.trackBehaviour = track->CreateBehaviour(lane.bound.Get());
    }
}

void Playback::Advance(float seconds)
{
    // Clamped, so that IsOver turns true exactly at the end.
    _time = std::min(_time + seconds, _timeline->Length());
    for (Lane& lane : _lanes) {
        if (!_isHalted)
            Guarded([&] { Advance(lane); });
    }
}

void Playback::Advance(Lane& lane)
{
    const auto nextIsDue = [&] {
        return lane.nextClip < lane.clips.size() && lane.clips[lane.nextClip]->Start() <= _time;
    };
    const auto process = [&] {
        if (lane.clipBehaviour)
            lane.clipBehaviour->ProcessFrame(lane.bound.Get());
    };

    if (!nextIsDue()) {
        // A clip ending at 2 survives until just after 2.001. The running clip is at nextClip - 1,
        // as the index advances when a clip starts.
        if (lane.clipBehaviour && _time > lane.clips[lane.nextClip - 1]->End() + Slack)
            lane.clipBehaviour.reset();
        process();
    }
    // After a long step several clips may be due; each is started and processed in turn.
    while (!_isHalted && nextIsDue()) {
        // Plain assignment would create the new behaviour first: a Switch would record on, then be
        // switched off by the old one.
        lane.clipBehaviour.reset();
        lane.clipBehaviour = lane.clips[lane.nextClip++]->CreateBehaviour(_director, lane.bound.Get());
        process();
    }
}

} // namespace Engine
