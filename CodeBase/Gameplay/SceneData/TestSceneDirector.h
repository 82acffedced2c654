#pragma once

#include "CodeBase/Gameplay/SceneData/SceneDirector.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::Player {
class IPlayerStateHandler;
}

namespace CodeBase::Gameplay::SceneData {

/// Hands the player the controls.
class TestSceneDirector : public SceneDirector, public Engine::IInjected {
public:
    void StartScene() override;

private:
    void Inject(Engine::Container& container) override;

    Engine::Ref<Player::IPlayerStateHandler> _playerStateHandler;
};

} // namespace CodeBase::Gameplay::SceneData
