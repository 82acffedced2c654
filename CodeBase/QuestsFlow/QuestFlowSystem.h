#pragma once

#include "CodeBase/QuestsFlow/Data/FlowQuestsData.h"
#include "CodeBase/QuestsFlow/Data/QuestHints.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"

namespace CodeBase::Hud {
class HudProxy;
}
namespace CodeBase::Input {
class IInputSystem;
}

namespace CodeBase::QuestsFlow {

class SceneFlowHandler;

/// Walks a scene's quest graph. A scene that wants the graph registers it; the game's own use scene quests.
class QuestFlowSystem : public Engine::Owner, public Utility::IConstructed {
public:
    QuestFlowSystem(Hud::HudProxy& hudProxy, Input::IInputSystem& inputSystem,
                    Inventory::IInventorySystem& inventorySystem, SceneFlowHandler& sceneFlowHandler,
                    const Data::QuestHints& questHints);

    /// A graph with faults is logged and not followed.
    void Construct() override;

    /// The open quests, nearest to the end first.
    const std::vector<Data::Quest*>& TrackedQuests() const { return _trackedQuests; }

private:
    bool CopyGraph();
    void InitQuest(Data::Quest& quest);
    void StartTrackingChildQuests(const Data::Quest& quest);
    void TrackChildren(const Data::Quest& quest, std::vector<const Data::Quest*>& visited);
    void SortQuests();
    void QuestCompleted(Data::Quest& quest);
    void GetNewHint();

    Hud::HudProxy& _hudProxy;
    Input::IInputSystem& _inputSystem;
    Inventory::IInventorySystem& _inventorySystem;
    SceneFlowHandler& _sceneFlowHandler;
    const Data::QuestHints& _questHints;
    Data::FlowQuestsData _flowQuestsData;
    std::vector<Data::Quest*> _trackedQuests;
};

} // namespace CodeBase::QuestsFlow
