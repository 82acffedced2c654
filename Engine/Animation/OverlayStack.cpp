/*
 * Fades overlay clips in and out and feeds them to the rig. An overlay's owner serves only as a
 * key and is never dereferenced; once it is null, the weight heads for 0 and the entry is dropped.
 */
#include "Engine/Animation/OverlayStack.h"

#include "Engine/Animation/Rig.h"

#include <cmath>

namespace Engine {

void OverlayStack::Push(const OverlayGraph& owner, AssetPtr<AnimationClip> clip)
{
    _overlays.push_back({&owner, std::move(clip)});
}

void OverlayStack::Release(const OverlayGraph& owner)
{
    // One that was never shown has nothing to fade from; keeping those would fill the stack of a disabled animator.
    std::erase_if(_overlays, [&](const Overlay& overlay) { return overlay.owner == &owner && overlay.weight <= 0; });
    for (Overlay& overlay : _overlays) {
        if (overlay.owner == &owner)
            overlay.owner = nullptr;
    }
}

bool OverlayStack::Advance(float seconds, Rig& rig)
{
    bool isMoving = false;
    for (Overlay& overlay : _overlays) {
        const AnimationClip& clip = *overlay.clip;
        const float target = overlay.owner ? 1 : 0;
        // With a fade of 0.5, a frame of 0.1 seconds moves the weight by 0.2. Without a fade it
        // jumps at once.
        overlay.weight = MoveTowards(overlay.weight, target, clip.Fade() > 0 ? seconds / clip.Fade() : 1);

        const float to = overlay.time + seconds;
        rig.Add(overlay.clip, to, glm::smoothstep(0.0f, 1.0f, overlay.weight), Rig::Layer::Covering);
        // Events get the unwrapped end time: at 1.9 of a 2-second loop, 0.2 more gives 2.1, and
        // only then does the time wrap to 0.1.
        rig.PassEvents(overlay.clip, overlay.time, to, overlay.weight);
        overlay.time = clip.Loops() ? std::fmod(to, clip.Length()) : to;
        isMoving |= overlay.time <= clip.Length() || overlay.weight != target;
    }
    std::erase_if(_overlays, [](const Overlay& overlay) { return !overlay.owner && overlay.weight <= 0; });
    return isMoving;
}

} // namespace Engine
