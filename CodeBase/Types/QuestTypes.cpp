#include "CodeBase/QuestsFlow/Data/FlowQuestsData.h"
#include "CodeBase/QuestsFlow/SceneFlowHandler.h"
#include "CodeBase/QuestsFlow/SceneQuest.h"
#include "CodeBase/QuestsFlow/SceneQuestRegistrar.h"
#include "CodeBase/Types/GameTypes.h"
#include "Engine/Assets/TypeCatalog.h"

namespace CodeBase {

void RegisterQuestTypes(Engine::TypeCatalog& catalog)
{
    using namespace QuestsFlow;

    catalog.Add<SceneQuestRegistrar, SceneQuest, SceneFlowHandler, Data::FlowQuestsData>();
}

} // namespace CodeBase
