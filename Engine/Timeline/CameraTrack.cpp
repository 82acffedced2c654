/*
 * Shows a virtual camera for the length of a shot by holding a camera takeover in the clip's
 * behaviour. The shot finds its camera by name among the director's bindings, so the track's bound
 * object is ignored.
 */
#include "Engine/Timeline/CameraTrack.h"

#include "Engine/Cameras/CameraSystem.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Timeline/Director.h"

#include <fmt/core.h>

namespace Engine {
namespace {

class Showing : public ClipBehaviour {
public:
    Showing(VirtualCamera& camera, float blendTime) : _takeover(camera, blendTime) {}

private:
    CameraSystem::Takeover _takeover;
};

} // namespace

void CameraShot::Describe(Fields& fields)
{
    TimelineClip::Describe(fields);
    fields.Required("camera", camera).Ranged("blend", blend, 0, LatestTime);
}

std::unique_ptr<ClipBehaviour> CameraShot::CreateBehaviour(Director& director, SceneObject*) const
{
    VirtualCamera* shown = CameraIn(director);
    return shown ? std::make_unique<Showing>(*shown, blend) : nullptr;
}

void CameraShot::Check(const Director& director, const Fields::Complain& complain) const
{
    // Uses the same lookup as CreateBehaviour, so what is reported here is just what would show
    // nothing in play.
    if (!CameraIn(director))
        complain(fmt::format("no virtual camera is bound to \"{}\"", camera));
}

VirtualCamera* CameraShot::CameraIn(const Director& director) const
{
    const SceneObject* object = director.Bound(camera);
    // Null both for an unbound name and for an object without a virtual camera.
    return object ? object->Get<VirtualCamera>() : nullptr;
}

} // namespace Engine
