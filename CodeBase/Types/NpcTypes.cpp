/*
 * Adds the NPC, behaviour, anomaly and AI types to the catalog that the caller passes in. The
 * function keeps no state and returns nothing, so its whole effect is on that catalog. Two sensor
 * classes share a name across namespaces, and one of them therefore goes in under an explicit
 * name.
 */
#include "CodeBase/Ai/Actions/Escape.h"
#include "CodeBase/Ai/Actions/Patrol.h"
#include "CodeBase/Ai/AiRegistrar.h"
#include "CodeBase/Ai/Brain.h"
#include "CodeBase/Ai/Context.h"
#include "CodeBase/AnimalAI/AnimalAiRegistrar.h"
#include "CodeBase/AnimalAI/Chicken.h"
#include "CodeBase/AnimalAI/PlayerSensor.h"
#include "CodeBase/Anomaly/Anomaly.h"
#include "CodeBase/Anomaly/AnomalyRegistrar.h"
#include "CodeBase/Anomaly/ObjectSocketAnomaly.h"
#include "CodeBase/Npc/NpcAnimator.h"
#include "CodeBase/Npc/NpcPointOfInterest.h"
#include "CodeBase/Npc/NpcProxy.h"
#include "CodeBase/NpcBehaviour/Components/AnomalyDetector.h"
#include "CodeBase/NpcBehaviour/Components/BehaviourComponent.h"
#include "CodeBase/NpcBehaviour/Components/DoorComponent.h"
#include "CodeBase/NpcBehaviour/Components/DoorDetector.h"
#include "CodeBase/NpcBehaviour/Components/NpcDecoy.h"
#include "CodeBase/NpcBehaviour/Components/PlayerDetector.h"
#include "CodeBase/Types/GameTypes.h"
#include "Engine/Assets/TypeCatalog.h"

namespace CodeBase {

void RegisterNpcTypes(Engine::TypeCatalog& catalog)
{
    using namespace NpcBehaviour::Components;

    catalog.Add<Npc::NpcAnimator, Npc::NpcPointOfInterest, Npc::NpcProxy>();
    catalog.Add<BehaviourComponent, PlayerDetector, AnomalyDetector, DoorDetector, DoorComponent, NpcDecoy>();
    catalog.Add<Anomaly::Anomaly, Anomaly::ObjectSocketAnomaly, Anomaly::AnomalyRegistrar>();
    catalog.Add<Ai::AiRegistrar, Ai::Brain, Ai::Context, Ai::PlayerSensor, Ai::Actions::Escape, Ai::Actions::Patrol>();
    catalog.Add<AnimalAI::AnimalAiRegistrar, AnimalAI::Chicken>();
    // Ai::PlayerSensor, added above, has the same class name in another namespace. AddAs gives
    // this one a text of its own, which renaming the class would not change.
    catalog.AddAs<AnimalAI::PlayerSensor>("AnimalPlayerSensor");
}

} // namespace CodeBase
