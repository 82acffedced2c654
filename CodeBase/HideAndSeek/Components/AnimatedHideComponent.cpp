/*
 * Plays the way into and out of a hiding place with a virtual camera on a track. Both ways share
 * Animate, with the rotations swapped and the track run backwards on the way out. The player
 * counts as hidden only from the end of the way in to the start of the way out.
 */
#include "CodeBase/HideAndSeek/Components/AnimatedHideComponent.h"

#include "CodeBase/Player/IPlayerStateHandler.h"
#include "Engine/Cameras/DollyBody.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/Clock.h"

namespace CodeBase::HideAndSeek {

Engine::Task<> AnimatedHideComponent::OnProcessHiding()
{
    // The player is moved at once; only the view travels.
    PlayerStateHandler->SetPositionAndRotation(*hidePos);
    co_await Animate(exitPos->Rotation(), hidePos->Rotation(), Direction::In);
    _isPlayerHidden = true;
}

Engine::Task<> AnimatedHideComponent::OnComeOut()
{
    // Cleared before the doors open, so the player is already exposed on the way out.
    _isPlayerHidden = false;
    co_await Animate(hidePos->Rotation(), exitPos->Rotation(), Direction::Out);
    vCamera->SetEnabled(false);
    PlayerStateHandler->SetPositionAndRotation(*exitPos);
}

void AnimatedHideComponent::Abandon()
{
    // Comes before the resets, or a running Animate would go on moving the camera after them.
    StopRoutines();
    _isPlayerHidden = false;
    vCamera->SetEnabled(false);
    SetDoorsOpen(false);
    PlayerStateHandler->SetPositionAndRotation(*exitPos);
}

void AnimatedHideComponent::Describe(Engine::Fields& fields)
{
    HideAndSeekComponent::Describe(fields);
    fields.Required("vCamera", vCamera)
        .Required("hidePos", hidePos)
        .Required("exitPos", exitPos)
        .Optional("animTime", animTime)
        .Rule("interactiveObject", "required, but missing", [this] { return static_cast<bool>(interactiveObject); })
        .Rule("vCamera", "needs a DollyBody", [this] { return vCamera->Object().Get<Engine::DollyBody>() != nullptr; });
}

void AnimatedHideComponent::OnCreate()
{
    HideAndSeekComponent::OnCreate();
    // A moving door ignores requests, so it catches up when it has stopped.
    for (const auto& door : TweenComponents())
        door->OnTweenEnded.Subscribe(this, &AnimatedHideComponent::MoveDoor);
}

Engine::Routine AnimatedHideComponent::Animate(Engine::Quat from, Engine::Quat to, Direction direction)
{
    const Engine::Ref<Engine::DollyBody> dolly = vCamera->Object().Get<Engine::DollyBody>();
    const auto travel = [&](float share) {
        // The track runs from 0 to 1 going in. At a share of 0.25 the way out stands at 0.75.
        dolly->SetPathPosition(direction == Direction::In ? share : 1 - share);
        vCamera->Object().SetRotation(Engine::Slerp(from, to, share));
    };

    SetDoorsOpen(true);
    vCamera->SetEnabled(true);
    // Sets the starting pose before the first wait, so no frame passes with the camera where the
    // last trip left it.
    travel(0);
    // With an animTime of 0 the body is never entered, so nothing is divided by zero.
    for (float elapsed = 0; elapsed < animTime;) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
        travel(elapsed / animTime);
    }
    SetDoorsOpen(false);
}

void AnimatedHideComponent::SetDoorsOpen(bool open)
{
    _doorsOpen = open;
    for (const auto& door : TweenComponents())
        MoveDoor(*door);
}

void AnimatedHideComponent::MoveDoor(Tweens::TweenComponent& door) const
{
    // A door that already stands as wanted is left alone, so repeated requests do no harm.
    if (door.IsOpen() != _doorsOpen)
        door.Interact();
}

} // namespace CodeBase::HideAndSeek
