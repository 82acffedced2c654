/*
 * Changes the camera rig for a while and puts it back. OnCreate finds the parts beside the virtual
 * camera and notes their damping and the brain's blend time; the later calls switch between those
 * values and others. It must run before any of them, or they would work on parts not yet found.
 */
#include "CodeBase/Player/Camera/CameraHandler.h"

#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/CameraNoise.h"
#include "Engine/Cameras/FollowAim.h"
#include "Engine/Cameras/FollowBody.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Rendering/Camera.h"

namespace CodeBase::Player::Camera {

void CameraHandler::Describe(Engine::Fields& fields)
{
    fields.Required("virtualCamera", virtualCamera)
        .Required("cam", cam)
        .Required("socket", socket)
        .Required("brain", brain)
        .Required("cameraRotationFix", cameraRotationFix)
        .Required("renderTextureCamera", renderTextureCamera)
        .Rule("virtualCamera", "needs a FollowBody, a FollowAim and a CameraNoise beside it", [this] {
            const Engine::SceneObject& view = virtualCamera->Object();
            return view.Get<Engine::FollowBody>() && view.Get<Engine::FollowAim>() && view.Get<Engine::CameraNoise>();
        });
}

void CameraHandler::OnCreate()
{
    const Engine::SceneObject& view = virtualCamera->Object();
    _followBody = view.Get<Engine::FollowBody>();
    _followAim = view.Get<Engine::FollowAim>();
    _noise = view.Get<Engine::CameraNoise>();

    _defaultDumpingY = _followBody->Damping().y;
    _defaultDumpingZ = _followBody->Damping().z;
    _defaultFollowDumping = _followAim->Damping();
    _cameraBrainBlendTime = brain->DefaultBlendTime();
}

void CameraHandler::ChangeCameraDumping(bool enabled)
{
    _cameraDumpingEnabled = enabled;
    // The sideways damping is passed through as it is; only the other two axes go to zero and
    // back.
    _followBody->SetDamping({_followBody->Damping().x, enabled ? _defaultDumpingY : 0, enabled ? _defaultDumpingZ : 0});
    _followAim->SetDamping(enabled ? _defaultFollowDumping : 0);
}

void CameraHandler::SetCameraBlending(std::optional<float> time)
{
    // No value means the blend time noted in OnCreate, while 0 is a real value and is set as such.
    brain->SetDefaultBlendTime(time.value_or(_cameraBrainBlendTime));
}

void CameraHandler::EnableRotationFix()
{
    cameraRotationFix->SetActive(true);
}

void CameraHandler::DisableRotationFix()
{
    cameraRotationFix->SetActive(false);
    // Takes the roll out and keeps the rest: angles of 10, 90 and 5 become 10, 90 and 0. With the
    // fix switched off, a leftover tilt could otherwise stay in the view.
    const Engine::Vec3 angles = Engine::ToEuler(cam->Object().Rotation());
    cam->Object().SetRotation(Engine::FromEuler({angles.x, angles.y, 0}));
}

} // namespace CodeBase::Player::Camera
