/*
 * Drives a component's life: creation, switching on and off, and dismantling. Every change goes
 * through `UpdateRunning`, which compares the wanted state with the last one and calls back only
 * on a difference.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    UpdateRunning();
}

Lifetime Component::RoutineLife() const
{
    // On an inactive object the routine gets an empty lifetime instead of one tied to this
    // component.
    return _object->IsActiveInHierarchy() ? _routines.Watch() : Lifetime();
}

Operation Component::FindOperation(std::string_view name)
{
    if (name == "SetEnabled")
        return Operation(std::function([this](bool enabled) { SetEnabled(enabled); }));
    return Engine::FindOperation(*this, name);
}

Task<> Component::CallLater(std::string name, float seconds)
{
    // Looked up before the wait, so a wrong name fails without the delay.
    const auto call = FindOperation(name).As<>();
    if (!call)
        throw std::logic_error(fmt::format("{} has no operation \"{}\"", _object->Path(), name));
    co_await Seconds(seconds);
    call();
}

void Component::Create()
{
    if (!std::exchange(_created, true))
        World::Current().Guard(*this, [this] { OnCreate(); });
}

void Component::UpdateRunning()
{
    const bool running = _created && _enabled && _object->IsActiveInHierarchy();
    // The new state is stored before the callback runs, so a nested call from inside it finds
    // nothing left to do.
    if (std::exchange(_running, running) == running)
        return;
    if (running)
        World::Current().Enlist(*this);
    World::Current().Guard(*this, [this, running] { running ? OnSwitchedOn() : OnSwitchedOff(); });
}

void Component::Dismantle()
{
    // A callback earlier in the same switch-off may have led here before this component was told of it.
    UpdateRunning();
    // `OnDestroy` runs at most once, and only after a creation.
    if (std::exchange(_created, false))
        Guarded([this] { OnDestroy(); });
}

} // namespace Engine
