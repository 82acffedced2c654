#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerListeners.h"

#include <algorithm>

// Finding and calling the pointer listeners of an object.
namespace Engine {

template <class Listener>
bool Listens(const SceneObject& object)
{
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsRunning() && dynamic_cast<const Listener*>(component.get());
    });
}

inline bool ListensToPresses(const SceneObject& object)
{
    return Listens<IPressListener>(object) || Listens<IReleaseListener>(object) || Listens<IClickListener>(object);
}

/// Calls the listeners of `object`, if it still exists. Only a release reaches those that were switched off.
template <class Listener>
void Dispatch(const Ref<SceneObject>& object, void (Listener::*method)(const PointerEvent&), const PointerEvent& event)
{
    for (std::size_t index = 0; object && index < object->Components().size(); ++index) {
        Component& component = *object->Components()[index];
        auto* listener = dynamic_cast<Listener*>(&component);
        if (listener && (component.IsRunning() || std::is_same_v<Listener, IReleaseListener>))
            Guarded([&] { (listener->*method)(event); });
    }
}

} // namespace Engine
