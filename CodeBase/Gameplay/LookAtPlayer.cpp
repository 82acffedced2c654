/*
 * Works out, on each look-at callback, how strongly the animator should aim at the player.
 * SeesPlayer picks the target weight, and _currentWeight creeps towards it between callbacks, so
 * the gaze eases in and out instead of snapping.
 */
#include "CodeBase/Gameplay/LookAtPlayer.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Camera.h"

namespace CodeBase::Gameplay {

void LookAtPlayer::Describe(Engine::Fields& fields)
{
    fields.Ranged("lookWeight", lookWeight, 0, 1)
        .Ranged("bodyWeight", bodyWeight, 0, 1)
        .Ranged("headWeight", headWeight, 0, 1)
        .Ranged("eyesWeight", eyesWeight, 0, 1)
        .Ranged("clampWeight", clampWeight, 0, 1)
        .Optional("maxDistance", maxDistance)
        .Optional("viewAngle", viewAngle)
        .Ranged("blendSpeed", blendSpeed, 0, Engine::Infinity)
        .Required("animator", animator, Engine::Sibling)
        .Optional("player", player);
}

void LookAtPlayer::OnLookAt()
{
    // The callback that finds the camera only stores it; aiming starts with the next one.
    if (!player) {
        if (const Engine::Camera* camera = Engine::Camera::Main())
            player = camera->Object();
        return;
    }

    const float targetWeight = SeesPlayer() ? lookWeight : 0;
    // At the default speed of 3, going from 0 to 1 takes a third of a second.
    _currentWeight = Engine::MoveTowards(_currentWeight, targetWeight, Engine::Time::Delta() * blendSpeed);
    animator->SetLookAtWeights({_currentWeight, bodyWeight, headWeight, eyesWeight, clampWeight});
    // Set even when the player is out of sight, as the weight may still be fading out.
    animator->SetLookAtPosition(player->Position());
}

bool LookAtPlayer::SeesPlayer() const
{
    const Engine::SceneObject& body = animator->Object();
    const Engine::Vec3 toPlayer = player->Position() - body.Position();
    // Half to each side of forward: the default 120 accepts up to 60.
    return glm::length(toPlayer) <= maxDistance && Engine::AngleBetween(body.Forward(), toPlayer) <= viewAngle / 2;
}

} // namespace CodeBase::Gameplay
