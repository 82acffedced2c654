/*
 * Turns the OnSuccess event of a wire drawing component into a quest condition.
 */
#pragma once

#include "CodeBase/QuestsFlow/Data/SceneQuestCondition.h"
#include "CodeBase/WireDrawing/WireDrawingComponent.h"

namespace CodeBase::QuestsFlow::Components {

/// Met when a wire board is solved.
class WireDrawingCondition : public Data::SceneQuestCondition {
private:
    void Describe(Engine::Fields& fields) override
    {
        SceneQuestCondition::Describe(fields);
        fields.Required("wireDrawingComponent", wireDrawingComponent);
    }

    // Needs no inventory, so it does not depend on Construct. A success before a quest listens is
    // still kept in IsCompleted.
    void OnCreate() override { CompleteOn(wireDrawingComponent->OnSuccess); }

    Engine::Ref<WireDrawing::WireDrawingComponent> wireDrawingComponent;
};

} // namespace CodeBase::QuestsFlow::Components
