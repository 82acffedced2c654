#pragma once

#include "Engine/Animation/OverlayGraph.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace CodeBase::Npc {

/// Animates one NPC: its walk, one clip at a time over that, and its footsteps.
class NpcAnimator : public Engine::Component {
public:
    bool IsPlayingClip() const { return _playableGraph && _playableGraph->HasClip(); }
    void PlayClip(const Engine::AssetPtr<Engine::AnimationClip>& clip);
    void StopPlayingGenericClip();
    void UpdateLocomotionWeight(Engine::Vec3 velocity);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override { _playableGraph.emplace(animator); }
    void OnDestroy() override { _playableGraph.reset(); }
    void PlayFootstep(float clipWeight);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::AudioSource> audioSource;
    std::vector<Engine::AssetPtr<Engine::AudioClip>> footstepSounds;
    std::optional<Engine::OverlayGraph> _playableGraph;
};

} // namespace CodeBase::Npc
