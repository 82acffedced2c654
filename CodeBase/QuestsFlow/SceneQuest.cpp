#include "CodeBase/QuestsFlow/SceneQuest.h"

namespace CodeBase::QuestsFlow {

void SceneQuest::Initialize(Inventory::IInventorySystem& inventorySystem)
{
    for (const auto& condition : conditions) {
        condition->Construct(inventorySystem);
        condition->OnCompleted.Subscribe(this, &SceneQuest::ConditionCompleted);
        // It has made its one report before anyone listened.
        if (condition->IsCompleted())
            ++_conditionCompleted;
    }
    _isActive = dependency.empty();
}

void SceneQuest::CompleteIfDue()
{
    if (!_isActive || _conditionCompleted != conditions.size())
        return;
    _isCompleted = true;
    _isActive = false;
    HideMarker();
    OnCompleted(*this);
}

void SceneQuest::DependencyCompleted()
{
    if (_isCompleted)
        return;
    if (++_dependenciesCompleted == dependency.size() || dependencyOR) {
        _isActive = true;
        CompleteIfDue();
    }
}

void SceneQuest::GetReward()
{
    for (const auto& reward : rewards)
        reward->GetReward();
}

void SceneQuest::Describe(Engine::Fields& fields)
{
    fields.Optional("hintKey", hintKey)
        .Optional("priority", priority)
        .Optional("isEnding", isEnding)
        .Optional("dependency", dependency)
        .Optional("conditions", conditions, [this] { Object().CollectInChildren(conditions); })
        .Optional("rewards", rewards, [this] { Object().CollectInChildren(rewards); })
        .Optional("dependencyOR", dependencyOR)
        .Optional("marker", marker)
        .Optional("markers", markers);
}

void SceneQuest::ConditionCompleted()
{
    ++_conditionCompleted;
    CompleteIfDue();
}

void SceneQuest::SetMarkersActive(bool active)
{
    if (marker)
        marker->SetActive(active);
    for (const auto& each : markers)
        each->SetActive(active);
}

} // namespace CodeBase::QuestsFlow
