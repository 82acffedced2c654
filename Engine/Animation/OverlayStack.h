#pragma once

#include "Engine/Animation/AnimationClip.h"

namespace Engine {

class OverlayGraph;
class Rig;

/// The clips that lie over one animator's states, the latest on top.
class OverlayStack {
public:
    void Push(const OverlayGraph& owner, AssetPtr<AnimationClip> clip);
    /// The owner's clip fades out.
    void Release(const OverlayGraph& owner);

    /// Adds the clips to the rig's pose. False once that pose will not change by itself any more.
    bool Advance(float seconds, Rig& rig);

private:
    struct Overlay {
        /// Null while it fades out.
        const OverlayGraph* owner;
        AssetPtr<AnimationClip> clip;
        float time = 0;
        float weight = 0;
    };

    std::vector<Overlay> _overlays;
};

} // namespace Engine
