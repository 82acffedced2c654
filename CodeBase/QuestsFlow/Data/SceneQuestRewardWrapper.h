/*
 * Lets graph data name a scene reward, and forwards the id and the reward call to it. Construct
 * must come first, as both go through the resolved reference.
 */
#pragma once

#include "CodeBase/QuestsFlow/Data/SceneQuestReward.h"
#include "Engine/Scene/ExposedReference.h"

namespace CodeBase::QuestsFlow::Data {

/// Stands in a data asset for a reward of the scene.
class SceneQuestRewardWrapper : public IQuestReward {
public:
    void Describe(Engine::Fields& fields) { fields.Required("exposedReference", exposedReference); }
    // May run again when quests share a reward: it subscribes to nothing and only resolves the
    // reference anew.
    void Construct(const Engine::IExposedPropertyTable& table) { _resolvedValue = exposedReference.Resolve(table); }

    const Engine::ExposedReference<SceneQuestReward>& Reference() const { return exposedReference; }
    SceneQuestReward& ResolvedValue() const { return *_resolvedValue; }
    int QuestRewardID() const override { return _resolvedValue->QuestRewardID(); }
    void GetReward() override { _resolvedValue->GetReward(); }

private:
    Engine::ExposedReference<SceneQuestReward> exposedReference;
    Engine::Ref<SceneQuestReward> _resolvedValue;
};

} // namespace CodeBase::QuestsFlow::Data
