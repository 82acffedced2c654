#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Assets/Asset.h"

namespace Engine {

/// Keyframes for the objects below an animator, and calls to make along the way.
class AnimationClip : public Asset {
public:
    struct Track {
        void Describe(Fields& fields);
        float EndTime() const;

        std::string path;
        VectorCurve position;
        VectorCurve offset;
        VectorCurve rotation;
        VectorCurve scale;
        NumberCurve active;
        std::string call;
        NumberCurve values;
        bool linear = false;
    };

    struct Cue {
        void Describe(Fields& fields);

        float time = 0;
        std::string call;
    };

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Seconds; never zero.
    float Length() const { return length; }
    bool Loops() const { return loop; }
    /// The seconds it takes to blend in and out as an overlay.
    float Fade() const { return fade; }
    const std::vector<Track>& Tracks() const { return tracks; }
    const std::vector<Cue>& Events() const { return events; }

private:
    std::vector<Track> tracks;
    std::vector<Cue> events;
    float length = 0;
    bool loop = false;
    float fade = 0;
};

} // namespace Engine
