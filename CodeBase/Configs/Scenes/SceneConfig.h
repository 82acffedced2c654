#pragma once

#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"
#include "Engine/Scene/Template.h"

namespace CodeBase::Configs {

/// Names one scene. Loading it replaces the scene that is in play.
class SceneConfig : public ResourceManagement::ILoadUnit {
public:
    SceneConfig() = default;
    explicit SceneConfig(std::string sceneKey) : sceneReference{std::move(sceneKey)} {}

    void Describe(Engine::Fields& fields);
    Engine::Task<> Load() override;

private:
    Engine::AssetRef<Engine::Scene> sceneReference;
};

} // namespace CodeBase::Configs
