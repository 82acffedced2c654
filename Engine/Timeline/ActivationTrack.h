#pragma once

#include "Engine/Timeline/Track.h"

namespace Engine {

class ActivationClip : public TimelineClip {
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director& director, SceneObject* bound) const override;
};

/// Keeps the bound object on during its clips and off between them.
class ActivationTrack : public TrackOf<ActivationClip> {
    std::unique_ptr<ClipBehaviour> CreateBehaviour(SceneObject* bound) const override;
};

} // namespace Engine
