/*
 * Binds the body's parts and moves the camera pivot between a seated and a standing mark. Sitting
 * here changes the pivot and the flag alone; PlayerMovement, which calls Sit and Stand in turn,
 * adds the slower walk and the quieter steps.
 */
#include "CodeBase/Player/Components/PlayerCharacter.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/CharacterController.h"

namespace CodeBase::Player::Components {
namespace {

constexpr float HighestSpeed = 100;

} // namespace

void PlayerCharacter::Describe(Engine::Fields& fields)
{
    fields.Optional("character", character, Engine::Self)
        .Required("controller", controller, Engine::Sibling)
        .Required("cameraLook", cameraLook)
        .Required("seatedCameraPos", seatedCameraPos)
        .Required("standingCameraPos", standingCameraPos)
        .Ranged("speed", speed, 0, HighestSpeed)
        .Required("footstepSource", footstepSource)
        .Optional("footstepClip", footstepClip)
        .Required("messageSource", messageSource);
}

void PlayerCharacter::Sit()
{
    // The pivot is placed once, at the call, and does not glide there.
    cameraLook->SetPosition(seatedCameraPos->Position());
    _isSitting = true;
}

void PlayerCharacter::Stand()
{
    cameraLook->SetPosition(standingCameraPos->Position());
    _isSitting = false;
}

} // namespace CodeBase::Player::Components
