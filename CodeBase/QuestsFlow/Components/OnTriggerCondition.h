#pragma once

#include "CodeBase/QuestsFlow/Data/SceneQuestCondition.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ITriggerListener.h"

namespace CodeBase::QuestsFlow::Components {

/// Met when the player enters the trigger volume beside it.
class OnTriggerCondition : public Data::SceneQuestCondition, public Engine::ITriggerListener {
private:
    void OnOverlapBegin(Engine::Collider& other) override
    {
        if (other.Object().HasTag("Player"))
            Complete();
    }
};

} // namespace CodeBase::QuestsFlow::Components
