/*
 * Makes a signal's calls once, at the moment the marker is asked for a behaviour, and returns null
 * so that nothing runs for it afterwards.
 */
#include "Engine/Timeline/SignalTrack.h"

#include "Engine/Timeline/Director.h"

#include <fmt/core.h>

namespace Engine {

std::unique_ptr<ClipBehaviour> SignalMarker::CreateBehaviour(Director& director, SceneObject*) const
{
    if (const DesignerEvent* calls = director.Signal(name))
        (*calls)();
    return nullptr;
}

void SignalMarker::Check(const Director& director, const Fields::Complain& complain) const
{
    if (!director.Signal(name))
        complain(fmt::format("no signal \"{}\"", name));
}

} // namespace Engine
