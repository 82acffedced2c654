/*
 * Counts the reports of conditions and dependencies, and completes the quest once it is active and
 * the condition count equals the list's size. Conditions count even while the quest is inactive,
 * so early progress is kept. Completion raises OnCompleted but does not run the rewards; GetReward
 * is a separate call.
 */
#include "CodeBase/QuestsFlow/SceneQuest.h"

#include "CodeBase/QuestsFlow/PlaceName.h"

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
    // Only makes the quest active; one whose conditions are already met still waits for
    // CompleteIfDue.
    _isActive = dependency.empty();
}

void SceneQuest::CompleteIfDue()
{
    if (!_isActive || _conditionCompleted != conditions.size())
        return;
    // Both flags change before the event, so a listener that calls back in cannot complete the
    // quest twice.
    _isCompleted = true;
    _isActive = false;
    HideMarker();
    OnCompleted(*this);
}

void SceneQuest::DependencyCompleted()
{
    // With dependencyOR, further dependencies may report after completion and must not make the
    // quest active again.
    if (_isCompleted)
        return;
    // Of three dependencies the third report activates the quest, or with dependencyOR the first.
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

std::string SceneQuest::MarkedPlace() const
{
    // Only a marker that shows counts: a half of a key in the pocket still hangs below the place it was taken from.
    for (const Engine::SceneObject* each : Markers()) {
        const PlaceName* place = each->IsActiveInHierarchy() ? each->GetInParents<PlaceName>() : nullptr;
        if (place)
            return place->Words().Text();
    }
    return {};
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

std::vector<Engine::SceneObject*> SceneQuest::Markers() const
{
    std::vector<Engine::SceneObject*> all;
    if (marker)
        all.push_back(marker.Get());
    for (const auto& each : markers) {
        // Empty entries are left out, so callers can use each pointer without a test.
        if (each)
            all.push_back(each.Get());
    }
    return all;
}

void SceneQuest::SetMarkersActive(bool active)
{
    for (Engine::SceneObject* each : Markers())
        each->SetActive(active);
}

} // namespace CodeBase::QuestsFlow
