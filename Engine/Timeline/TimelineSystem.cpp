/*
 * Advances the playing directors by the frame's delta, drops the stopped ones and registers the
 * timeline types with the catalog.
 */
#include "Engine/Timeline/TimelineSystem.h"

#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Timeline/ActivationTrack.h"
#include "Engine/Timeline/AnimationTrack.h"
#include "Engine/Timeline/AudioTrack.h"
#include "Engine/Timeline/CameraTrack.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/SignalTrack.h"

namespace Engine {

void TimelineSystem::Update()
{
    // A director that another one starts here has had its first frame, and waits for the next.
    for (std::size_t index = 0, count = _directors.size(); index < count; ++index) {
        // Each entry is fetched anew by index, because advancing a director can append to
        // `_directors` and move its storage.
        if (Director* director = _directors[index].Get(); director && director->IsPlaying())
            Guarded([director] { director->Advance(Time::Delta()); });
    }
    // Erasing waits until the loop is over, so that no index shifts under it.
    std::erase_if(_directors, [](const Ref<Director>& director) { return !director || !director->IsPlaying(); });
}

void TimelineSystem::Add(Director& director)
{
    // A director that stops and starts again before it is dropped is still listed, and a second
    // entry would advance it twice a frame.
    if (std::ranges::find(_directors, &director, &Ref<Director>::Get) == _directors.end())
        _directors.emplace_back(director);
}

void RegisterTimelineTypes(TypeCatalog& catalog)
{
    catalog.Add<ActivationTrack, AnimationTrack, AudioTrack, CameraTrack, Director, SignalTrack, Timeline>();
}

} // namespace Engine
