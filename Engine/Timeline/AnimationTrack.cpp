/*
 * Plays a clip on the bound object's animator through an overlay graph that lasts as long as the
 * clip's behaviour.
 */
#include "Engine/Timeline/AnimationTrack.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/OverlayGraph.h"

namespace Engine {
namespace {

class Motion : public ClipBehaviour {
public:
    Motion(Animator* animator, AssetPtr<AnimationClip> clip) : _graph(animator) { _graph.Play(std::move(clip)); }

private:
    OverlayGraph _graph;
};

} // namespace

std::unique_ptr<ClipBehaviour> MotionClip::CreateBehaviour(Director&, SceneObject* bound) const
{
    return bound ? std::make_unique<Motion>(bound->Get<Animator>(), Load()) : nullptr;
}

bool AnimationTrack::Accepts(const SceneObject& bound) const
{
    // Director::CheckBindings reports a bound object that is turned down here.
    return bound.Get<Animator>() != nullptr;
}

} // namespace Engine
