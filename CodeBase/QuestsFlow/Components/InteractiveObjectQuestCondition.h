/*
 * Subscribes the base's Complete to an object's OnInteracted event. The first use meets the
 * condition, and later ones change nothing, as the base reports only once.
 */
#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/QuestsFlow/Data/SceneQuestCondition.h"

namespace CodeBase::QuestsFlow::Components {

/// Met when an object is used.
class InteractiveObjectQuestCondition : public Data::SceneQuestCondition {
private:
    void Describe(Engine::Fields& fields) override
    {
        SceneQuestCondition::Describe(fields);
        fields.Required("interactiveObject", interactiveObject);
    }

    void OnCreate() override { CompleteOn(interactiveObject->OnInteracted); }

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
};

} // namespace CodeBase::QuestsFlow::Components
