#pragma once

#include "Engine/Assets/Asset.h"

#include <algorithm>

namespace Engine {

class Director;
class SceneObject;

/// What a clip does while it plays. It is created when the clip starts and destroyed when it ends, so its destructor
/// undoes whatever should not outlast the clip.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    /// In every frame of the clip, with the object that its track is bound to, if any.
    virtual void ProcessFrame(SceneObject* /*bound*/) {}
};

/// A stretch of a track. It is shared data; each playing gets a behaviour of its own.
class TimelineClip {
public:
    static constexpr float LatestTime = 3600;

    virtual ~TimelineClip() = default;

    void Describe(Fields& fields);
    float Start() const { return start; }
    float End() const { return start + length; }

    /// Null if the clip has nothing more to do.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(Director& director, SceneObject* bound) const = 0;
    /// Reports what the clip needs of the director and does not find there.
    virtual void Check(const Director& /*director*/, const Fields::Complain& /*complain*/) const {}

protected:
    float start = 0;
    float length = 0;
};

/// One row of a timeline. Derive from `TrackOf`, and add the type to the catalog.
class Track : public DataObject {
public:
    const std::string& Binding() const { return binding; }
    /// In order of their starts.
    virtual std::vector<const TimelineClip*> Clips() const = 0;
    /// What the track does for as long as the timeline plays, apart from its clips.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(SceneObject* /*bound*/) const { return nullptr; }
    /// Whether the track's clips can work on that object.
    virtual bool Accepts(const SceneObject& /*bound*/) const { return true; }

protected:
    std::string binding;
};

/// A track whose data is a "binding" and "clips" of one type.
template <std::derived_from<TimelineClip> Clip>
class TrackOf : public Track {
public:
    void Describe(Fields& fields) override { fields.Required("binding", binding).Required("clips", clips); }

    std::vector<const TimelineClip*> Clips() const override
    {
        std::vector<const TimelineClip*> sorted;
        for (const Clip& clip : clips)
            sorted.push_back(&clip);
        // The address breaks ties, so clips that start together keep the file's order.
        std::ranges::sort(sorted, {}, [](const TimelineClip* clip) { return std::pair(clip->Start(), clip); });
        return sorted;
    }

protected:
    std::vector<Clip> clips;
};

} // namespace Engine
