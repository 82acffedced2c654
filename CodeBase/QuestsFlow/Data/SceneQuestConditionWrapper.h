#pragma once

#include "CodeBase/QuestsFlow/Data/SceneQuestCondition.h"
#include "Engine/Scene/ExposedReference.h"

namespace CodeBase::QuestsFlow::Data {

/// Stands in a data asset for a condition of the scene.
class SceneQuestConditionWrapper : public Engine::Owner, public IQuestCondition {
public:
    void Describe(Engine::Fields& fields) { fields.Required("exposedReference", exposedReference); }
    /// Throws if the table does not resolve the reference.
    void Construct(const Engine::IExposedPropertyTable& table, Inventory::IInventorySystem& inventorySystem);

    const Engine::ExposedReference<SceneQuestCondition>& Reference() const { return exposedReference; }
    SceneQuestCondition& ResolvedValue() const { return *_resolvedValue; }
    int QuestConditionID() const override { return _resolvedValue->QuestConditionID(); }
    bool IsCompleted() const override { return _resolvedValue->IsCompleted(); }

private:
    void Completed(IQuestCondition& condition, bool result) { OnCompleted(condition, result); }

    Engine::ExposedReference<SceneQuestCondition> exposedReference;
    Engine::Ref<SceneQuestCondition> _resolvedValue;
};

} // namespace CodeBase::QuestsFlow::Data
