/*
 * Reads a timeline and settles how long it lasts.
 */
#include "Engine/Timeline/Timeline.h"

namespace Engine {

void Timeline::Describe(Fields& fields)
{
    fields.Optional("tracks", tracks).Ranged("length", length, 0, TimelineClip::LatestTime).Optional("hold", hold);
}

void Timeline::OnLoaded()
{
    // A length of 0 stands for the end of the latest clip: clips that end at 2 and 5.5 give 5.5.
    if (length > 0)
        return;
    for (const auto& track : tracks) {
        for (const TimelineClip* clip : track->Clips())
            length = std::max(length, clip->End());
    }
}

} // namespace Engine
