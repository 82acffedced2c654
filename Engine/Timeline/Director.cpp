/*
 * Plays a timeline through a Playback made anew for each Play. TimelineSystem is given the
 * director when it starts; Advance then moves the playback on and ends it when its time is over.
 * Clips can call back into Play or Stop, so _playback may change during Evaluate.
 */
#include "Engine/Timeline/Director.h"

#include "Engine/Core/Log.h"
#include "Engine/Timeline/Playback.h"
#include "Engine/Timeline/TimelineSystem.h"

namespace Engine {

void Director::Describe(Fields& fields)
{
    fields.Optional("timeline", timeline)
        .Optional("bindings", bindings)
        .Optional("signals", signals)
        .Callable("Play", this, &Director::Play)
        .Callable("Stop", this, &Director::Stop)
        .Rule("bindings", [this](const Fields::Complain& complain) {
            if (timeline)
                CheckBindings(*timeline, complain);
        });
}

void Director::Play()
{
    // A signal at time 0 that plays its own director again would never return.
    if (_isStarting)
        return;
    if (!IsRunning()) {
        Log::Error("{} cannot play a timeline while it is switched off", Object().Path());
        return;
    }
    // The old playback must put back its changes before the new one's behaviours record the state
    // they find.
    Release();
    _isStarting = true;
    // Without a timeline it plays an empty one, so that whoever waits for the end is not left waiting.
    _playback = std::make_shared<Playback>(timeline ? timeline : std::make_shared<Timeline>(), *this);
    _isPlaying = true;
    TimelineSystem::Current().Add(*this);
    Evaluate(0);
    _isStarting = false;
}

void Director::PlayTimeline(AssetPtr<Timeline> other)
{
    timeline = std::move(other);
    Play();
}

void Director::Stop()
{
    // Read before Release clears it. A director that only holds its finished timeline is released
    // without a second OnStopped.
    const bool wasPlaying = _isPlaying;
    Release();
    if (wasPlaying)
        OnStopped(*this);
}

SceneObject* Director::Bound(std::string_view name) const
{
    const auto found = bindings.find(name);
    return found == bindings.end() ? nullptr : found->second.Get();
}

const DesignerEvent* Director::Signal(std::string_view name) const
{
    const auto found = signals.find(name);
    return found == signals.end() ? nullptr : &found->second;
}

void Director::CheckBindings(const Timeline& played, const Fields::Complain& complain) const
{
    for (const auto& track : played.Tracks()) {
        const SceneObject* bound = Bound(track->Binding());
        // A track with an empty binding name needs no object; its clips are still checked below.
        if (!track->Binding().empty() && !(bound && track->Accepts(*bound)))
            complain(fmt::format("nothing that fits its track is bound to \"{}\"", track->Binding()));
        for (const TimelineClip* clip : track->Clips())
            clip->Check(*this, complain);
    }
}

bool Director::Evaluate(float seconds)
{
    // A signal may stop the director from inside the call, so hold the playback until it returns.
    const auto playback = _playback;
    playback->Advance(seconds);
    return playback == _playback;
}

void Director::Advance(float seconds)
{
    // The order matters: when Evaluate gives false, _playback may be null or belong to a new
    // start.
    if (!Evaluate(seconds) || !_playback->IsOver())
        return;
    _isPlaying = false;
    // A timeline that holds keeps its playback, and so its effects, until Play, Stop or switching
    // off releases it.
    if (!_playback->Holds())
        Release();
    // Comes last, so that a listener may call Play without its new state being overwritten here.
    OnStopped(*this);
}

void Director::Release()
{
    _isPlaying = false;
    // Usually this drops the last reference and destroys the playback. Inside Evaluate another
    // reference keeps it alive, and Halt stops it from starting more clips.
    if (const auto playback = std::exchange(_playback, nullptr))
        playback->Halt();
}

} // namespace Engine
