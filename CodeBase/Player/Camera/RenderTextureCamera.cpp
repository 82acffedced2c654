/*
 * Switches the second camera on or off and replaces its culling mask in the same call, even when
 * switching off.
 */
#include "CodeBase/Player/Camera/RenderTextureCamera.h"

#include "Engine/Rendering/Camera.h"

namespace CodeBase::Player::Camera {

void RenderTextureCamera::Describe(Engine::Fields& fields)
{
    fields.Required("cam", cam, Engine::Sibling);
}

void RenderTextureCamera::SetActive(bool active, Engine::LayerMask cullingMask)
{
    cam->SetEnabled(active);
    cam->SetCullingMask(cullingMask);
}

} // namespace CodeBase::Player::Camera
