#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Timeline/AssetClip.h"

namespace Engine {

class SoundClip : public AssetClip<AudioClip> {
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director& director, SceneObject* bound) const override;
};

/// Plays sounds on the bound object's audio source.
class AudioTrack : public TrackOf<SoundClip> {
    bool Accepts(const SceneObject& bound) const override;
};

} // namespace Engine
