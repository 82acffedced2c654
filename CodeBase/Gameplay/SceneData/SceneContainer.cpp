#include "CodeBase/Gameplay/SceneData/SceneContainer.h"

#include "CodeBase/NpcBehaviour/Components/BehaviourComponent.h"
#include "CodeBase/NpcBehaviour/Components/NpcDecoy.h"
#include "CodeBase/Parkour/ParkourComponent.h"
#include "CodeBase/Player/Components/PlayerSpawnPoint.h"
#include "CodeBase/PlayerTask/TaskComponent.h"
#include "CodeBase/QuestsFlow/SceneFlowHandler.h"

namespace CodeBase::Gameplay::SceneData {

void SceneContainer::Describe(Engine::Fields& fields)
{
    fields.Required("musicData", musicData);
    fields.Optional("playerTaskComponents", playerTaskComponents, Engine::AllInScene);
    fields.Optional("npcDecoys", npcDecoys, Engine::AllInScene);
    fields.Optional("parkourComponents", parkourComponents, Engine::AllInScene);
    fields.Required("sceneFlowHandler", sceneFlowHandler, Engine::AllInScene);
    fields.Optional("behaviourComponents", behaviourComponents, Engine::AllInScene);
    fields.Required("playerSpawnPoint", playerSpawnPoint, Engine::AllInScene);
}

} // namespace CodeBase::Gameplay::SceneData
