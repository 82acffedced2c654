/*
 * Declares which scene objects the container holds and how they are filled in. The component lists
 * are optional, so a scene without parkour, for example, is still valid, while the single objects
 * are required. A new field needs a member and an accessor in the class as well as a line here.
 */
#include "CodeBase/Gameplay/SceneData/SceneContainer.h"

#include "CodeBase/NpcBehaviour/Components/BehaviourComponent.h"
#include "CodeBase/NpcBehaviour/Components/NpcDecoy.h"
#include "CodeBase/ObjectInspection/FadePostprocessingHandler.h"
#include "CodeBase/ObjectInspection/InspectionComponent.h"
#include "CodeBase/Parkour/ParkourComponent.h"
#include "CodeBase/Player/Components/PlayerSpawnPoint.h"
#include "CodeBase/PlayerTask/TaskComponent.h"
#include "CodeBase/QuestsFlow/SceneFlowHandler.h"
#include "CodeBase/StopTheBarMiniGame/StopTheBarComponent.h"
#include "CodeBase/StopTheBarMiniGame2/StopTheBarComponent2.h"
#include "CodeBase/WireDrawing/WireDrawingComponent.h"

namespace CodeBase::Gameplay::SceneData {

void SceneContainer::Describe(Engine::Fields& fields)
{
    // The one field without AllInScene: its audio sources have to be named in the data.
    fields.Required("musicData", musicData);
    fields.Optional("playerTaskComponents", playerTaskComponents, Engine::AllInScene);
    fields.Optional("npcDecoys", npcDecoys, Engine::AllInScene);
    fields.Optional("parkourComponents", parkourComponents, Engine::AllInScene);
    fields.Required("sceneFlowHandler", sceneFlowHandler, Engine::AllInScene);
    // CheckLoseData walks this list, so each NPC collected here is expected to have a lose ending.
    fields.Optional("behaviourComponents", behaviourComponents, Engine::AllInScene);
    fields.Required("playerSpawnPoint", playerSpawnPoint, Engine::AllInScene);
    fields.Optional("inspectionComponents", inspectionComponents, Engine::AllInScene);
    fields.Required("fadePostprocessingHandler", fadePostprocessingHandler, Engine::AllInScene);
    fields.Optional("wireDrawingComponents", wireDrawingComponents, Engine::AllInScene);
    fields.Optional("stopTheBarComponents", stopTheBarComponents, Engine::AllInScene);
    fields.Optional("stopTheBarComponents2", stopTheBarComponents2, Engine::AllInScene);
}

} // namespace CodeBase::Gameplay::SceneData
