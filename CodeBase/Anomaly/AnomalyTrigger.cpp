/*
 * Describes the phrase and delay that anomalies share, and adds a rule that complains when the
 * object has no collider.
 */
#include "CodeBase/Anomaly/AnomalyTrigger.h"

#include "Engine/Physics/Collider.h"

namespace CodeBase::Anomaly {

void AnomalyTrigger::Describe(Engine::Fields& fields)
{
    fields.Required("triggerPhrase", triggerPhrase)
        .Optional("delay", delay)
        .Rule("collider", "is missing, so no NPC can notice this",
              [this] { return Object().Get<Engine::Collider>() != nullptr; });
}

} // namespace CodeBase::Anomaly
