/*
 * Tells an animator's overlay stack when this graph's clip starts and ends, with the graph's
 * address as the owner key.
 */
#include "Engine/Animation/OverlayGraph.h"

#include "Engine/Animation/Animator.h"

namespace Engine {

void OverlayGraph::Play(AssetPtr<AnimationClip> clip)
{
    // Even a null clip ends the earlier one.
    Stop();
    if (!_animator || !clip)
        return;
    _hasClip = true;
    _animator->_overlays.Push(*this, std::move(clip));
    _animator->Wake();
}

void OverlayGraph::Stop()
{
    if (!std::exchange(_hasClip, false) || !_animator)
        return;
    _animator->_overlays.Release(*this);
    _animator->Wake();
}

} // namespace Engine
