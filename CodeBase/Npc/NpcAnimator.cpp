/*
 * Drives an NPC's animator on two levels: a speed parameter for walking, and an overlay graph that
 * plays single clips above it. The graph exists from OnCreate to OnDestroy, and the clip methods
 * do nothing outside that span. Footsteps are separate, played through the Callable PlayFootstep
 * with a weight supplied by the caller.
 */
#include "CodeBase/Npc/NpcAnimator.h"

#include "CodeBase/Utility/Extensions/ListExtension.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"

namespace CodeBase::Npc {
namespace {

constexpr char VelX[] = "velX";
constexpr float LeastAudibleWeight = 0.5f;
constexpr float LowestPitch = 0.9f;
constexpr float HighestPitch = 1.1f;

} // namespace

void NpcAnimator::Describe(Engine::Fields& fields)
{
    fields.Required("animator", animator, Engine::Sibling)
        .Optional("audioSource", audioSource, Engine::Sibling)
        .Optional("footstepSounds", footstepSounds)
        .Callable("PlayFootstep", this, &NpcAnimator::PlayFootstep);
}

void NpcAnimator::PlayClip(const Engine::AssetPtr<Engine::AnimationClip>& clip)
{
    // A null clip is ignored and does not stop the one now playing.
    if (clip && _playableGraph)
        _playableGraph->Play(clip);
}

void NpcAnimator::StopPlayingGenericClip()
{
    // IsPlayingClip also checks that the graph exists, so the call below needs no test of its own.
    if (IsPlayingClip())
        _playableGraph->Stop();
}

void NpcAnimator::UpdateLocomotionWeight(Engine::Vec3 velocity)
{
    // Only the speed counts, not the direction: a velocity of (3, 0, 4) gives 5.
    animator->SetFloat(VelX, glm::length(velocity));
}

void NpcAnimator::PlayFootstep(float clipWeight)
{
    // A weight of 0.4 is silent, 0.5 is heard. The test for an empty list keeps RandomItem from
    // having nothing to pick.
    if (clipWeight < LeastAudibleWeight || !audioSource || footstepSounds.empty())
        return;
    // A pitch drawn anew for each step keeps a short list of sounds from seeming repetitive.
    audioSource->SetPitch(Engine::Random::Range(LowestPitch, HighestPitch));
    audioSource->PlayOneShot(Utility::ListExtension::RandomItem(footstepSounds));
}

} // namespace CodeBase::Npc
