#pragma once

#include "CodeBase/QuestsFlow/Data/SceneQuestCondition.h"
#include "CodeBase/QuestsFlow/Data/SceneQuestReward.h"
#include "Engine/Localization/LocalizedString.h"

namespace CodeBase::QuestsFlow {

/// A goal. It completes once, when its dependencies have made it active and all its conditions are met; then its
/// rewards run in order. Unless its data lists them, its conditions and rewards are those on its object and below.
class SceneQuest : public Engine::Component {
public:
    Engine::Event<SceneQuest&> OnCompleted;

    /// Never completes the quest, so that all quests can be made ready before the first one reports.
    void Initialize(Inventory::IInventorySystem& inventorySystem);
    void CompleteIfDue();
    void DependencyCompleted();
    void GetReward();
    void ShowMarker() { SetMarkersActive(true); }
    void HideMarker() { SetMarkersActive(false); }
    /// The words of the named place that the first shown marker stands in; empty if no shown marker stands in one.
    /// An item that has been dropped stands in none, wherever it lay before.
    std::string MarkedPlace() const;

    bool IsActive() const { return _isActive; }
    bool IsCompleted() const { return _isCompleted; }
    const std::vector<Engine::Ref<SceneQuest>>& Dependency() const { return dependency; }
    const Engine::LocalizedString& HintKey() const { return hintKey; }
    /// The lowest is hinted first.
    int Priority() const { return priority; }
    /// An ending's completion is not passed on to other quests.
    bool IsEnding() const { return isEnding; }

private:
    void Describe(Engine::Fields& fields) override;
    /// Counts whether the quest is active or not.
    void ConditionCompleted();
    /// `marker` first, then `markers`, in their order.
    std::vector<Engine::SceneObject*> Markers() const;
    void SetMarkersActive(bool active);

    Engine::LocalizedString hintKey;
    int priority = 0;
    bool isEnding = false;
    std::vector<Engine::Ref<SceneQuest>> dependency;
    std::vector<Engine::Ref<Data::SceneQuestCondition>> conditions;
    std::vector<Engine::Ref<Data::SceneQuestReward>> rewards;
    /// One completed dependency is enough.
    bool dependencyOR = false;
    Engine::Ref<Engine::SceneObject> marker;
    std::vector<Engine::Ref<Engine::SceneObject>> markers;

    bool _isCompleted = false;
    bool _isActive = false;
    std::size_t _dependenciesCompleted = 0;
    std::size_t _conditionCompleted = 0;
};

} // namespace CodeBase::QuestsFlow
