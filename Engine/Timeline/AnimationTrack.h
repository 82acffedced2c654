#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Timeline/AssetClip.h"

namespace Engine {

class MotionClip : public AssetClip<AnimationClip> {
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director& director, SceneObject* bound) const override;
};

/// Lays clips over the bound object's animator.
class AnimationTrack : public TrackOf<MotionClip> {
    bool Accepts(const SceneObject& bound) const override;
};

} // namespace Engine
