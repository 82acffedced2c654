#pragma once

#include "Engine/Scene/ExposedReference.h"

namespace CodeBase::QuestsFlow {

namespace Data {
class FlowQuestsData;
}

/// Holds a scene's quest graph, and resolves the graph's references to the scene's conditions and rewards.
class SceneFlowHandler : public Engine::Component, public Engine::IExposedPropertyTable {
public:
    /// Null in a scene without a graph.
    const Data::FlowQuestsData* FlowQuestData() const { return flowQuestData.get(); }

    void SetReferenceValue(const std::string& name, Engine::Ref<Engine::SceneObject> object) override;
    std::optional<Engine::Ref<Engine::SceneObject>> GetReferenceValue(const std::string& name) const override;
    void ClearReferenceValue(const std::string& name) override;

private:
    void Describe(Engine::Fields& fields) override;
    std::optional<std::size_t> IndexOf(const std::string& name) const;

    Engine::AssetPtr<Data::FlowQuestsData> flowQuestData;
    std::vector<std::string> listPropertyName;
    std::vector<Engine::Ref<Engine::SceneObject>> listReference;
};

} // namespace CodeBase::QuestsFlow
