/*
 * Gathers the parts of the camera rig behind one component and offers switches for its damping,
 * blending and rotation fix. The accessors dereference their fields without a check, so they are
 * for use once the data is read and OnCreate has run.
 */
#pragma once

#include "CodeBase/Player/Camera/CameraRotationFix.h"
#include "CodeBase/Player/Camera/ObjectSocket.h"
#include "CodeBase/Player/Camera/RenderTextureCamera.h"

#include <optional>

namespace Engine {
class CameraBrain;
class CameraNoise;
class FollowAim;
class FollowBody;
class VirtualCamera;
} // namespace Engine

namespace CodeBase::Player::Camera {

/// The camera rig. It remembers the damping and the blend time of its template, so that both can be put back.
class CameraHandler : public Engine::Component {
public:
    Engine::Camera& Camera() const { return *cam; }
    ObjectSocket& Socket() const { return *socket; }
    Engine::VirtualCamera& VirtualCamera() const { return *virtualCamera; }
    Engine::CameraBrain& Brain() const { return *brain; }
    // The word class is needed because the method has the same name as the type and hides it
    // inside this class.
    class RenderTextureCamera& RenderTextureCamera() const { return *renderTextureCamera; }
    /// The head-bob.
    Engine::CameraNoise& NoiseProvider() const { return *_noise; }

    // Reports the last value passed to ChangeCameraDumping, and true before the first call.
    bool IsCameraDumpingEnabled() const { return _cameraDumpingEnabled; }
    void ChangeCameraDumping(bool enabled);
    // Without a value the blend time goes back to the one the rig started with.
    void SetCameraBlending(std::optional<float> time);
    void EnableRotationFix();
    void DisableRotationFix();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<ObjectSocket> socket;
    Engine::Ref<Engine::CameraBrain> brain;
    Engine::Ref<CameraRotationFix> cameraRotationFix;
    Engine::Ref<class RenderTextureCamera> renderTextureCamera;

    // These three are not read from data; OnCreate looks them up on the virtual camera's object.
    Engine::Ref<Engine::FollowBody> _followBody;
    Engine::Ref<Engine::FollowAim> _followAim;
    Engine::Ref<Engine::CameraNoise> _noise;
    // The starting values here are replaced in OnCreate by what the rig really has.
    float _defaultDumpingY = 0.1f;
    float _defaultDumpingZ = 0.1f;
    float _defaultFollowDumping = 0.1f;
    float _cameraBrainBlendTime = 0;
    bool _cameraDumpingEnabled = true;
};

} // namespace CodeBase::Player::Camera
