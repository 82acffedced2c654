#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Anomaly {

/// Something out of place, which an NPC notices and puts right. It needs a collider on its own object.
class AnomalyTrigger : public Engine::Component {
public:
    const Engine::LocalizedString& TriggerPhrase() const { return triggerPhrase; }
    /// The seconds that the NPC stays at it.
    float Delay() const { return delay; }

    /// It is out of place now.
    bool IsActivated() const { return _isActivated; }
    /// An NPC has taken it in hand. That happens once in a scene.
    bool IsInspected() const { return _isInspected; }
    void SetIsInspected(bool inspected) { _isInspected = inspected; }

protected:
    void Describe(Engine::Fields& fields) override;
    void SetIsActivated(bool activated) { _isActivated = activated; }

private:
    Engine::LocalizedString triggerPhrase;
    float delay = 0;
    bool _isActivated = false;
    bool _isInspected = false;
};

} // namespace CodeBase::Anomaly
