/*
 * Declares a timeline shot that names its own virtual camera, and the track that holds such shots.
 */
#pragma once

#include "Engine/Timeline/Track.h"

namespace Engine {

class VirtualCamera;

class CameraShot : public TimelineClip {
public:
    void Describe(Fields& fields);

private:
    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director& director, SceneObject* bound) const override;
    void Check(const Director& director, const Fields::Complain& complain) const override;
    VirtualCamera* CameraIn(const Director& director) const;

    std::string camera;
    // The blend time given to the takeover, limited by Describe to 0 up to LatestTime.
    float blend = 0;
};

/// Shows one virtual camera after another, whatever their priorities.
class CameraTrack : public TrackOf<CameraShot> {
    // Asks for clips alone, because each shot names its camera.
    void Describe(Fields& fields) override { fields.Required("clips", clips); }
};

} // namespace Engine
