#pragma once

#include "Engine/Timeline/Track.h"

namespace Engine {

/// A clip without length.
class SignalMarker : public TimelineClip {
public:
    void Describe(Fields& fields) { fields.Ranged("time", start, 0, LatestTime).Required("name", name); }

private:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director& director, SceneObject* bound) const override;
    void Check(const Director& director, const Fields::Complain& complain) const override;

    std::string name;
};

/// Has the director make the calls that it keeps under each signal's name.
class SignalTrack : public TrackOf<SignalMarker> {
    void Describe(Fields& fields) override { fields.Required("signals", clips); }
};

} // namespace Engine
