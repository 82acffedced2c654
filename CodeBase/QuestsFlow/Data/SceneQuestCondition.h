/*
 * Holds the state shared by scene conditions. A subclass calls Complete, directly or through
 * CompleteOn, and the base keeps the flag and raises OnCompleted.
 */
#pragma once

#include "CodeBase/QuestsFlow/Data/IQuestCondition.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Inventory {
class IInventorySystem;
}

namespace CodeBase::QuestsFlow::Data {

/// A condition in the scene. It reports once, however often its source fires.
class SceneQuestCondition : public Engine::Component, public IQuestCondition {
public:
    void Construct(Inventory::IInventorySystem& inventorySystem);

    int QuestConditionID() const override { return questConditionID; }
    bool IsCompleted() const override { return _isCompleted; }

protected:
    void Describe(Engine::Fields& fields) override;
    void Complete();
    void CompleteOn(auto& event) { event.Subscribe(this, &SceneQuestCondition::Complete); }
    // Usable only once Construct has run; the pointer is null before that.
    Inventory::IInventorySystem& InventorySystem() const { return *_inventorySystem; }

private:
    // Runs on the first Construct only, with InventorySystem already usable.
    virtual void OnConstruct() {}

    int questConditionID = 0;
    Inventory::IInventorySystem* _inventorySystem = nullptr;
    bool _isCompleted = false;
};

} // namespace CodeBase::QuestsFlow::Data
