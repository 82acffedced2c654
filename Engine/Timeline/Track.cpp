/*
 * Reads a clip's start and length, with an extra rule because the range alone would let a length
 * of 0 through.
 */
#include "Engine/Timeline/Track.h"

namespace Engine {

void TimelineClip::Describe(Fields& fields)
{
    fields.Ranged("start", start, 0, LatestTime)
        .Ranged("length", length, 0, LatestTime)
        .Rule("length", "must be more than 0", [this] { return length > 0; });
}

} // namespace Engine
