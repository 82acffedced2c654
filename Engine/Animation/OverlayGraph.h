#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Animator;

/// Lays one clip at a time over an animator's own states, until it is stopped or the graph ends. The clip replaces only
/// what it moves, and an animator can have several graphs. Without an animator it does nothing.
class OverlayGraph {
public:
    explicit OverlayGraph(Ref<Animator> animator) : _animator(std::move(animator)) {}
    OverlayGraph(const OverlayGraph&) = delete;
    OverlayGraph& operator=(const OverlayGraph&) = delete;
    ~OverlayGraph() { Stop(); }

    /// Plays from the start, in place of this graph's earlier clip.
    void Play(AssetPtr<AnimationClip> clip);
    void Stop();
    /// True from `Play` to `Stop`, also while a finished clip holds its last pose.
    bool HasClip() const { return _hasClip; }

private:
    Ref<Animator> _animator;
    bool _hasClip = false;
};

} // namespace Engine
