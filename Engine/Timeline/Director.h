#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/DesignerEvent.h"
#include "Engine/Timeline/Timeline.h"

namespace Engine {

class Playback;

/// Plays a timeline on the scene objects that it binds to the tracks' names.
class Director : public Component {
public:
    /// At the timeline's end or by `Stop`. Being switched off or destroyed ends the playing without a word.
    Event<Director&> OnStopped;

    /// Plays from the beginning; the first frame takes effect at once.
    void Play();
    /// The same with another timeline, which the director keeps.
    void PlayTimeline(AssetPtr<Timeline> other);
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    const AssetPtr<Timeline>& AssignedTimeline() const { return timeline; }

    /// Null if nothing is bound to that name.
    SceneObject* Bound(std::string_view name) const;
    const DesignerEvent* Signal(std::string_view name) const;
    /// Reports each name in `played` that is not bound to something that fits.
    void CheckBindings(const Timeline& played, const Fields::Complain& complain) const;

private:
    friend class TimelineSystem;

    void Describe(Fields& fields) override;
    void OnSwitchedOff() override { Release(); }

    /// False if a clip has stopped or restarted the director meanwhile.
    bool Evaluate(float seconds);
    void Advance(float seconds);
    void Release();

    AssetPtr<Timeline> timeline;
    std::map<std::string, Ref<SceneObject>, std::less<>> bindings;
    std::map<std::string, DesignerEvent, std::less<>> signals;

    std::shared_ptr<Playback> _playback;
    bool _isPlaying = false;
    bool _isStarting = false;
};

} // namespace Engine
