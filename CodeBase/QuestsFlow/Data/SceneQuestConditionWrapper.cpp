/*
 * Resolves the scene condition, relays its reports and passes it the inventory.
 */
#include "CodeBase/QuestsFlow/Data/SceneQuestConditionWrapper.h"

namespace CodeBase::QuestsFlow::Data {

void SceneQuestConditionWrapper::Construct(const Engine::IExposedPropertyTable& table,
                                           Inventory::IInventorySystem& inventorySystem)
{
    // Quests may share a wrapper; subscribing a second time would relay the condition's report
    // twice.
    if (_resolvedValue)
        return;
    _resolvedValue = exposedReference.Resolve(table);
    _resolvedValue->OnCompleted.Subscribe(this, &SceneQuestConditionWrapper::Completed);
    _resolvedValue->Construct(inventorySystem);
}

} // namespace CodeBase::QuestsFlow::Data
