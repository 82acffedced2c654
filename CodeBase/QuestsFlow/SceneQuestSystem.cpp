/*
 * Takes the scene's quests from completion to reward. `Construct` subscribes to each quest before
 * completing those already due; a completion lands in `HandleCompletedQuest`, which pays the
 * reward and tells the dependents. The default ad reward calls `ShowHint`. Both paths share
 * `_questWithHint`: while it is set, `NeedAd` is false.
 */
#include "CodeBase/QuestsFlow/SceneQuestSystem.h"

#include "CodeBase/ADS/RewardedAdHandler.h"
#include "CodeBase/Hud/HintView.h"
#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/QuestsFlow/SceneQuest.h"

#include <algorithm>

namespace CodeBase::QuestsFlow {

SceneQuestSystem::SceneQuestSystem(Hud::HudProxy& hudProxy, Inventory::IInventorySystem& inventorySystem,
                                   const Engine::RefList<SceneQuest>& sceneQuests,
                                   ADS::RewardedAdHandler& rewardedAdHandler)
    : _hudProxy(hudProxy),
      _inventorySystem(inventorySystem),
      _sceneQuests(sceneQuests),
      _rewardedAdHandler(rewardedAdHandler)
{
}

void SceneQuestSystem::Construct()
{
    for (const auto& quest : _sceneQuests) {
        quest->OnCompleted.Subscribe(this, &SceneQuestSystem::HandleCompletedQuest);
        quest->Initialize(_inventorySystem);
    }
    // Only now, or a dependent later in the list would miss it.
    for (const auto& quest : _sceneQuests)
        quest->CompleteIfDue();

    _rewardedAdHandler.SetDefaultReward({this, &SceneQuestSystem::ShowHint}, {this, &SceneQuestSystem::NeedAd});
}

void SceneQuestSystem::HandleCompletedQuest(SceneQuest& quest)
{
    // The hinted quest is done, so its hint makes way for the button, and `NeedAd` turns true
    // again.
    if (_questWithHint == &quest) {
        _hudProxy.HintView().ShowHintBtn();
        _hudProxy.HintView().HideHint();
        _questWithHint = nullptr;
    }

    quest.GetReward();
    // An ending quest still pays its reward, but its dependents are not told.
    if (quest.IsEnding())
        return;

    for (const auto& dependent : _sceneQuests) {
        if (std::ranges::count(dependent->Dependency(), &quest, &Engine::Ref<SceneQuest>::Get) > 0)
            dependent->DependencyCompleted();
    }
}

void SceneQuestSystem::ShowHint()
{
    SceneQuest* pick = nullptr;
    for (const auto& quest : _sceneQuests) {
        // Strictly less, so the lowest number wins and the earlier quest keeps a tie: priorities
        // 2, 1, 1 pick the second.
        if (quest->IsActive() && (!pick || quest->Priority() < pick->Priority()))
            pick = quest.Get();
    }
    if (!pick)
        return;

    _questWithHint = pick;
    pick->ShowMarker();
    _hudProxy.HintView().HideHintBtn();
    _hudProxy.HintView().ShowHint(pick->HintKey().Text(), pick->MarkedPlace());
}

} // namespace CodeBase::QuestsFlow
