#include "CodeBase/Gameplay/SceneData/TestSceneDirector.h"

#include "CodeBase/Player/IPlayerStateHandler.h"

namespace CodeBase::Gameplay::SceneData {

void TestSceneDirector::Inject(Engine::Container& container)
{
    _playerStateHandler = container.Resolve<Player::IPlayerStateHandler>();
}

void TestSceneDirector::StartScene()
{
    _playerStateHandler->SetUiState(false);
}

} // namespace CodeBase::Gameplay::SceneData
