/*
 * Cancels the virtual camera's roll after the updates by writing the opposite angle to the
 * recomposer's dutch.
 */
#include "CodeBase/Player/Camera/CameraRotationFix.h"

#include "Engine/Cameras/Recomposer.h"

namespace CodeBase::Player::Camera {

void CameraRotationFix::Describe(Engine::Fields& fields)
{
    fields.Required("recomposer", recomposer, Engine::Sibling).Optional("vCamTransform", vCamTransform, Engine::Self);
}

void CameraRotationFix::OnAfterUpdates()
{
    // A roll of 5 gives a dutch of -5; writing 0 while inactive clears the last correction.
    recomposer->SetDutch(_isActive ? -Engine::ToEuler(vCamTransform->Rotation()).z : 0);
}

} // namespace CodeBase::Player::Camera
