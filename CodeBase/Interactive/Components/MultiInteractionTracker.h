#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "Engine/Scene/DesignerEvent.h"

#include <map>

namespace CodeBase::Interactive::Components {

/// Treats objects as switches that each use flips, and completes when all of them are on.
class MultiInteractionTracker : public Engine::Component {
public:
    Engine::Event<MultiInteractionTracker&> OnCompleted;

    bool IsCompleted() const { return _isCompleted; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Interacted(InteractiveObject& object);
    bool NamesEachObjectOnce() const;

    std::vector<Engine::Ref<InteractiveObject>> interactiveObjects;
    Engine::DesignerEvent completedEvent;
    std::map<const InteractiveObject*, bool> _interactionMap;
    bool _isCompleted = false;
};

} // namespace CodeBase::Interactive::Components
