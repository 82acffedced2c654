#pragma once

#include "CodeBase/Gameplay/SceneData/SceneContainer.h"
#include "CodeBase/Gameplay/SceneData/SceneDirector.h"
#include "CodeBase/Utility/Registration/Registrar.h"
#include "Engine/Injection/Scope.h"

namespace CodeBase::Gameplay {

/// The services of a gameplay scene. They are constructed, and they tick, in the order of their registration.
class GameplayScope : public Engine::Scope {
private:
    void Describe(Engine::Fields& fields) override;
    void Configure(Engine::ContainerBuilder& builder) override;
    void RegisterSceneObjects(Engine::ContainerBuilder& builder);

    Engine::Ref<SceneData::SceneContainer> sceneContainer;
    Engine::Ref<SceneData::SceneDirector> sceneDirector;
    Engine::RefList<Utility::Registrar> registrars;
};

} // namespace CodeBase::Gameplay
