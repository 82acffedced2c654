/*
 * Copies a quest graph, links its ids into pointers and follows it from the start point. When a
 * tracked quest completes, it leaves the list, its rewards run and its open children are added.
 * The list is sorted by actionsToEnd after each such step, so a hint is taken from the front.
 */
#include "CodeBase/QuestsFlow/QuestFlowSystem.h"

#include "CodeBase/Hud/HintView.h"
#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/QuestsFlow/SceneFlowHandler.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/LocalizedString.h"

#include <algorithm>

namespace CodeBase::QuestsFlow {

QuestFlowSystem::QuestFlowSystem(Hud::HudProxy& hudProxy, Input::IInputSystem& inputSystem,
                                 Inventory::IInventorySystem& inventorySystem, SceneFlowHandler& sceneFlowHandler,
                                 const Data::QuestHints& questHints)
    : _hudProxy(hudProxy),
      _inputSystem(inputSystem),
      _inventorySystem(inventorySystem),
      _sceneFlowHandler(sceneFlowHandler),
      _questHints(questHints)
{
}

void QuestFlowSystem::Construct()
{
    _hudProxy.HintView().OnShowHint.Subscribe(this, &QuestFlowSystem::GetNewHint);
    _inputSystem.OnHintRequested.Subscribe(this, &QuestFlowSystem::GetNewHint);
    // The hint events stay subscribed, but with nothing tracked a request shows nothing.
    if (!CopyGraph())
        return;
    InitQuest(_flowQuestsData.StartPoint());
    // The start point counts as passed: its children are tracked at once, whatever its own
    // conditions say.
    StartTrackingChildQuests(_flowQuestsData.StartPoint());
}

bool QuestFlowSystem::CopyGraph()
{
    // Play works on a copy, so links and completion flags do not reach the asset. Without an asset
    // the graph stays empty and has no faults.
    if (const Data::FlowQuestsData* asset = _sceneFlowHandler.FlowQuestData())
        _flowQuestsData = *asset;

    bool isSound = true;
    _flowQuestsData.FindFaults(_sceneFlowHandler, [&](std::string_view problem) {
        Engine::Log::Error("{}: {}", _sceneFlowHandler.Object().Path(), problem);
        isSound = false;
    });
    return isSound;
}

void QuestFlowSystem::InitQuest(Data::Quest& quest)
{
    // Marked before the children are visited, so a cycle ends, and a quest with two parents is
    // linked and subscribed only once.
    if (std::exchange(quest.isInitialized, true))
        return;

    for (const int id : quest.conditions) {
        // CopyGraph has already turned away a graph in which this lookup, or the two like it
        // below, gives null.
        Data::SceneQuestConditionWrapper& wrapper = *_flowQuestsData.FindCondition(id);
        wrapper.Construct(_sceneFlowHandler, _inventorySystem);
        quest.AddCondition(wrapper.ResolvedValue());
    }
    for (const int id : quest.rewards) {
        Data::SceneQuestRewardWrapper& wrapper = *_flowQuestsData.FindReward(id);
        wrapper.Construct(_sceneFlowHandler);
        quest.AddQuestReward(wrapper.ResolvedValue());
    }
    for (const int id : quest.childrenIds) {
        Data::Quest& child = *_flowQuestsData.FindQuest(id);
        InitQuest(child);
        quest.AddChild(child);
    }
}

void QuestFlowSystem::StartTrackingChildQuests(const Data::Quest& quest)
{
    std::vector<const Data::Quest*> visited;
    TrackChildren(quest, visited);
    SortQuests();
}

void QuestFlowSystem::SortQuests()
{
    std::ranges::sort(_trackedQuests, {}, &Data::Quest::actionsToEnd);
}

void QuestFlowSystem::TrackChildren(const Data::Quest& quest, std::vector<const Data::Quest*>& visited)
{
    // Completed quests may lead back to each other.
    if (std::ranges::count(visited, &quest) > 0)
        return;
    visited.push_back(&quest);

    for (Data::Quest* child : quest.Children) {
        // A child's conditions are linked from the start, so it can complete before its parent
        // does. The walk then goes on through it: if B is done, its open child C is tracked in its
        // place.
        if (child->isQuestCompleted) {
            TrackChildren(*child, visited);
        } else if (std::ranges::count(_trackedQuests, child) == 0) {
            child->OnQuestCompleted.Subscribe(this, &QuestFlowSystem::QuestCompleted);
            _trackedQuests.push_back(child);
        }
    }
}

void QuestFlowSystem::QuestCompleted(Data::Quest& quest)
{
    // Taken out before the rewards run, so a hint asked for meanwhile cannot name a finished
    // quest.
    std::erase(_trackedQuests, &quest);
    for (Data::IQuestReward* reward : quest.QuestRewards)
        reward->GetReward();
    StartTrackingChildQuests(quest);
}

void QuestFlowSystem::GetNewHint()
{
    if (_trackedQuests.empty())
        return;
    const Engine::LocalizedString hint(_questHints.Table(), _trackedQuests.front()->hintKey);
    _hudProxy.HintView().ShowHint(hint.Text());
}

} // namespace CodeBase::QuestsFlow
