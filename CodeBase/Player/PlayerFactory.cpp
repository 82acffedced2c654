/*
 * Loads the body and then the camera rig, makes an instance of each and ties the rig's virtual
 * camera to the body.
 */
#include "CodeBase/Player/PlayerFactory.h"

#include "CodeBase/ResourceManagement/AssetService.h"
#include "CodeBase/Utility/RuntimeConstants.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Scene/World.h"

namespace CodeBase::Player {

Engine::Task<> PlayerFactory::Load()
{
    const auto body = co_await ResourceManagement::AssetService::Resources.Load<Engine::Template>(
        Utility::RuntimeConstants::AssetKeys::PlayerKeys::Player);
    _player = Engine::World::Current().Instantiate<Components::PlayerCharacter>(*body);

    const auto rig = co_await ResourceManagement::AssetService::Resources.Load<Engine::Template>(
        Utility::RuntimeConstants::AssetKeys::PlayerKeys::CameraHandler);
    _cameraHandler = Engine::World::Current().Instantiate<Camera::CameraHandler>(*rig);

    // Both instances must exist by now. Following and aiming share the eye pivot, so Sit and Stand
    // move the view just by moving that pivot.
    _cameraHandler->VirtualCamera().SetFollow(&_player->CameraLook());
    _cameraHandler->VirtualCamera().SetLookAt(&_player->CameraLook());
}

} // namespace CodeBase::Player
