/*
 * Reads a clip's tracks and events and settles its length. Describe declares the fields and their
 * limits, and OnLoaded then works out a length that the data left at 0.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float ShortestClip = 0.01f;
constexpr float LongestClip = 3600;

} // namespace

void AnimationClip::Track::Describe(Fields& fields)
{
    // `call` and `values` are given together or both left out.
    fields.Optional("path", path)
        .Optional("position", position)
        .Optional("offset", offset)
        .Optional("rotation", rotation)
        .Optional("scale", scale)
        .Optional("active", active)
        .Optional("call", call)
        .Optional("values", values)
        .Optional("linear", linear)
        .Rule("call", "goes together with \"values\"", [this] { return call.empty() == values.IsEmpty(); });
}

float AnimationClip::Track::EndTime() const
{
    return std::max({position.EndTime(), offset.EndTime(), rotation.EndTime(), scale.EndTime(), active.EndTime(),
                     values.EndTime()});
}

void AnimationClip::Cue::Describe(Fields& fields)
{
    fields.Ranged("time", time, 0, LongestClip).Required("call", call);
}

void AnimationClip::Describe(Fields& fields)
{
    fields.Optional("tracks", tracks)
        .Optional("events", events)
        .Ranged("length", length, ShortestClip, LongestClip)
        .Optional("loop", loop)
        .Ranged("fade", fade, 0, LongestClip);
}

void AnimationClip::OnLoaded()
{
    // A length from the data wins. Otherwise the latest key or event decides: keys up to 1.5 and
    // an event at 2 give 2. Starting from ShortestClip keeps a clip without either from having
    // length 0.
    if (length > 0)
        return;
    length = ShortestClip;
    for (const Track& track : tracks)
        length = std::max(length, track.EndTime());
    for (const Cue& event : events)
        length = std::max(length, event.time);
}

} // namespace Engine
