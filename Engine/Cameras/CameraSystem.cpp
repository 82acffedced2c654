/*
 * Picks the live camera from the newest takeover whose camera still exists, or else from the
 * enabled cameras by priority. Each update composes the enabled cameras first, then the live one,
 * and hands it to every brain with the takeover's blend time, if there is one.
 */
#include "Engine/Cameras/CameraSystem.h"

#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/CameraNoise.h"
#include "Engine/Cameras/ClearView.h"
#include "Engine/Cameras/DollyBody.h"
#include "Engine/Cameras/FollowAim.h"
#include "Engine/Cameras/FollowBody.h"
#include "Engine/Cameras/Recomposer.h"
#include "Engine/Cameras/VirtualCamera.h"

namespace Engine {

CameraSystem::Takeover::Takeover(VirtualCamera& camera, float blendTime) : _camera(camera), _blendTime(blendTime)
{
    Current()._takeovers.push_back(this);
}

CameraSystem::Takeover::~Takeover()
{
    std::erase(Current()._takeovers, this);
}

VirtualCamera* CameraSystem::Live() const
{
    if (const Takeover* takeover = TopTakeover())
        return takeover->_camera.Get();
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : _cameras) {
        // `>=` lets the camera enabled last win a tie: with priorities 10, 20, 20 the third is
        // chosen.
        if (!live || camera->Priority() >= live->Priority())
            live = camera;
    }
    return live;
}

void CameraSystem::Update()
{
    for (VirtualCamera* camera : _cameras)
        camera->Compose();

    VirtualCamera* live = Live();
    if (!live)
        return;
    // A takeover's camera may be disabled and so missing from `_cameras`. One that was composed
    // above returns at once here, as the frame is the same.
    live->Compose();
    const Takeover* takeover = TopTakeover();
    for (CameraBrain* brain : _brains)
        brain->Show(*live, takeover ? std::optional(takeover->_blendTime) : std::nullopt);
}

const CameraSystem::Takeover* CameraSystem::TopTakeover() const
{
    for (auto takeover = _takeovers.rbegin(); takeover != _takeovers.rend(); ++takeover) {
        if ((*takeover)->_camera)
            return *takeover;
    }
    return nullptr;
}

void RegisterCamerasTypes(TypeCatalog& catalog)
{
    catalog.Add<CameraBrain, CameraNoise, ClearView, DollyBody, DollyPath, FollowAim, FollowBody, Recomposer,
                VirtualCamera>();
}

} // namespace Engine
