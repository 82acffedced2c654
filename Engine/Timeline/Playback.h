#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Timeline/Timeline.h"

namespace Engine {

/// One playing of a timeline. Destroying it puts back what its clips have changed.
class Playback {
public:
    Playback(AssetPtr<Timeline> timeline, Director& director);

    void Advance(float seconds);
    /// No further clip starts, not even in the `Advance` that is under way.
    void Halt() { _isHalted = true; }

    float Time() const { return _time; }
    bool IsOver() const { return _time >= _timeline->Length(); }
    bool Holds() const { return _timeline->Holds(); }

private:
    struct Lane {
        Ref<SceneObject> bound;
        std::vector<const TimelineClip*> clips;
        std::size_t nextClip = 0;
        std::unique_ptr<ClipBehaviour> trackBehaviour;
        std::unique_ptr<ClipBehaviour> clipBehaviour;
    };

    void Advance(Lane& lane);

    AssetPtr<Timeline> _timeline;
    Director& _director;
    std::vector<Lane> _lanes;
    float _time = 0;
    bool _isHalted = false;
};

} // namespace Engine
