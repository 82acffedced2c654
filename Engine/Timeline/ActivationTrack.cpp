/*
 * Switches the bound object off for the whole track and on for each clip, restoring the former
 * state afterwards.
 */
#include "Engine/Timeline/ActivationTrack.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

/// Switches an object on or off, and back again when it ends.
class Switch : public ClipBehaviour {
public:
    // For an object that was on, the track's Switch records on, then a clip's records off; ending
    // the clip first gives off, then on.
    Switch(SceneObject& object, bool active) : _object(object), _wasActive(object.IsActive())
    {
        object.SetActive(active);
    }

    ~Switch() override
    {
        if (SceneObject* object = _object.Get())
            object->SetActive(_wasActive);
    }

private:
    Ref<SceneObject> _object;
    bool _wasActive;
};

} // namespace

std::unique_ptr<ClipBehaviour> ActivationClip::CreateBehaviour(Director&, SceneObject* bound) const
{
    return bound ? std::make_unique<Switch>(*bound, true) : nullptr;
}

std::unique_ptr<ClipBehaviour> ActivationTrack::CreateBehaviour(SceneObject* bound) const
{
    return bound ? std::make_unique<Switch>(*bound, false) : nullptr;
}

} // namespace Engine
