/*
 * Keeps an on/off state per object, flips it at each use and completes once when all are on.
 */
#include "CodeBase/Interactive/Components/MultiInteractionTracker.h"

#include <algorithm>

namespace CodeBase::Interactive::Components {

void MultiInteractionTracker::Describe(Engine::Fields& fields)
{
    fields.NotEmpty("interactiveObjects", interactiveObjects)
        .Optional("completedEvent", completedEvent)
        .Rule("interactiveObjects", "must name each object once", [this] { return NamesEachObjectOnce(); });
}

void MultiInteractionTracker::OnCreate()
{
    for (const auto& object : interactiveObjects) {
        // A repeated object is not inserted again and so gets one subscription; two would flip it
        // twice per use.
        if (_interactionMap.emplace(object.Get(), false).second)
            object->OnInteractEvent.Subscribe(this, &MultiInteractionTracker::Interacted);
    }
}

void MultiInteractionTracker::Interacted(InteractiveObject& object)
{
    if (_isCompleted)
        return;
    bool& isOn = _interactionMap.at(&object);
    // With objects A and B, the uses A, A, B leave A off; one more use of A completes.
    isOn = !isOn;
    if (!std::ranges::all_of(_interactionMap, [](const auto& entry) { return entry.second; }))
        return;
    // Set before the events, so that a listener that uses an object again returns at the top.
    _isCompleted = true;
    OnCompleted(*this);
    completedEvent();
}

bool MultiInteractionTracker::NamesEachObjectOnce() const
{
    return std::ranges::all_of(interactiveObjects, [this](const auto& object) {
        return std::count(interactiveObjects.begin(), interactiveObjects.end(), object) == 1;
    });
}

} // namespace CodeBase::Interactive::Components
