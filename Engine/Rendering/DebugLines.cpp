/*
 * Turns each debug segment into a thin four-cornered fan in screen space, cutting off what lies
 * behind the camera.
 */
#include "Engine/Rendering/DebugLines.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Scene/DebugDrawing.h"

namespace Engine {
namespace {

// Cutting a little ahead of the camera keeps the division by depth away from zero.
constexpr float NearestDepth = 0.1f;
constexpr float HalfWidth = 0.6f;

} // namespace

void AddDebugLines(const Camera& camera, DrawList& list)
{
    if (!DebugDrawing::AreOn())
        return;
    for (const DebugDrawing::Segment& segment : DebugDrawing::Current().Segments()) {
        const float fromDepth = camera.WorldToScreenPoint(segment.from).z - NearestDepth;
        const float toDepth = camera.WorldToScreenPoint(segment.to).z - NearestDepth;
        if (fromDepth <= 0 && toDepth <= 0)
            continue;
        // Where the segment crosses the nearest depth: depths 3 and -1 give 3/4 of the way. With
        // both ends in front the cut goes unused, even if equal depths made it not finite.
        const Vec3 cut = Lerp(segment.from, segment.to, fromDepth / (fromDepth - toDepth));
        const Vec2 from = camera.WorldToScreenPoint(fromDepth > 0 ? segment.from : cut);
        const Vec2 to = camera.WorldToScreenPoint(toDepth > 0 ? segment.to : cut);
        // The direction turned by a quarter, so the line is 1.2 wide.
        const Vec2 side = Normalized({from.y - to.y, to.x - from.x, 0}) * HalfWidth;
        const DrawList::Corner corners[] = {{from - side, {}, segment.color},
                                            {to - side, {}, segment.color},
                                            {to + side, {}, segment.color},
                                            {from + side, {}, segment.color}};
        list.AddFan(corners, nullptr);
    }
}

} // namespace Engine
