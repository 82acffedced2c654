/*
 * Adds the quest, dialogue and interaction message types to the caller's catalog. The using
 * directives inside the function let the lists name most types without a namespace, and they end
 * with the function. Quest conditions and quest rewards go in by separate calls, followed by
 * dialogue and then by the components that react to interaction. As in any function with several
 * such directives, a class name found in two of the opened namespaces would be ambiguous and would
 * not compile.
 */
#include "CodeBase/Dialogue/DialogEndInteractiveActivator.h"
#include "CodeBase/Dialogue/DialogueContainer.h"
#include "CodeBase/Dialogue/DialogueEndEvent.h"
#include "CodeBase/Dialogue/DialogueRegistrar.h"
#include "CodeBase/Dialogue/UI/DialogueView.h"
#include "CodeBase/Gameplay/Components/NpcTriggerPhrase.h"
#include "CodeBase/Gameplay/CrowsEffect.h"
#include "CodeBase/Gameplay/Interactive/Components/ClosedInteractionEvent.h"
#include "CodeBase/Gameplay/Interactive/Components/ClosedObjectMessage.h"
#include "CodeBase/Gameplay/Interactive/Components/InteractionSound.h"
#include "CodeBase/Gameplay/Interactive/Components/InteractiveObjectMessage.h"
#include "CodeBase/Gameplay/Interactive/Components/LockMessage.h"
#include "CodeBase/Gameplay/Interactive/Components/ParrotNpcDecoyActivator.h"
#include "CodeBase/Gameplay/LookAtPlayer.h"
#include "CodeBase/QuestsFlow/Components/DialogueEndQuestCondition.h"
#include "CodeBase/QuestsFlow/Components/InteractiveObjectQuestCondition.h"
#include "CodeBase/QuestsFlow/Components/InventoryTakenObject.h"
#include "CodeBase/QuestsFlow/Components/LockQuestCondition.h"
#include "CodeBase/QuestsFlow/Components/ManualQuestCondition.h"
#include "CodeBase/QuestsFlow/Components/MessageSendReward.h"
#include "CodeBase/QuestsFlow/Components/OnTriggerCondition.h"
#include "CodeBase/QuestsFlow/Components/SetActiveInteractiveComponentReward.h"
#include "CodeBase/QuestsFlow/Components/SetObjectActiveReward.h"
#include "CodeBase/QuestsFlow/Components/StopTheBarCondition.h"
#include "CodeBase/QuestsFlow/Components/UnlockInteractiveObjectReward.h"
#include "CodeBase/QuestsFlow/Components/WireDrawingCondition.h"
#include "CodeBase/QuestsFlow/Data/FlowQuestsData.h"
#include "CodeBase/QuestsFlow/PlaceName.h"
#include "CodeBase/QuestsFlow/SceneFlowHandler.h"
#include "CodeBase/QuestsFlow/SceneQuest.h"
#include "CodeBase/QuestsFlow/SceneQuestRegistrar.h"
#include "CodeBase/Types/GameTypes.h"
#include "Engine/Assets/TypeCatalog.h"

namespace CodeBase {

void RegisterQuestTypes(Engine::TypeCatalog& catalog)
{
    using namespace Dialogue;
    using namespace Gameplay::Interactive::Components;
    using namespace QuestsFlow;
    using namespace QuestsFlow::Components;

    // Data is not opened by a directive of its own, so FlowQuestsData keeps that part of its name.
    catalog.Add<SceneQuestRegistrar, SceneQuest, PlaceName, SceneFlowHandler, Data::FlowQuestsData>();
    // The conditions of the lock, bar and wire puzzles stand here with the general ones, while the
    // puzzles' own types are added in RegisterPuzzleTypes.
    catalog.Add<InteractiveObjectQuestCondition, InventoryTakenObject, ManualQuestCondition, OnTriggerCondition,
                DialogueEndQuestCondition, LockQuestCondition, StopTheBarCondition, WireDrawingCondition>();
    catalog.Add<MessageSendReward, SetActiveInteractiveComponentReward, SetObjectActiveReward,
                UnlockInteractiveObjectReward>();
    // DialogueStarter has no include of its own name and is declared through another header. The
    // view needs its full name because the directive for Dialogue does not open the UI namespace
    // inside it.
    catalog.Add<DialogueRegistrar, DialogueContainer, DialogueStarter, DialogueEndEvent, DialogEndInteractiveActivator,
                Dialogue::UI::DialogueView>();
    catalog.Add<ClosedInteractionEvent, ClosedObjectMessage, InteractionSound, InteractiveObjectMessage, LockMessage,
                ParrotNpcDecoyActivator>();
    // Only Gameplay::Interactive::Components is opened above, not Gameplay itself, so the last two
    // need their qualifiers.
    catalog.Add<CrowsEffect, Gameplay::LookAtPlayer, Gameplay::Components::NpcTriggerPhrase>();
}

} // namespace CodeBase
