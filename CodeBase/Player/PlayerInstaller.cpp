/*
 * Binds the player's services to the interfaces through which other features reach them.
 */
#include "CodeBase/Player/PlayerInstaller.h"

#include "CodeBase/Player/Camera/CameraLook.h"
#include "CodeBase/Player/Components/PlayerHandler.h"
#include "CodeBase/Player/PlayerFactory.h"
#include "CodeBase/Player/PlayerMovement.h"
#include "CodeBase/Player/PlayerStateHandler.h"
#include "Engine/Injection/ContainerBuilder.h"

namespace CodeBase::Player {

void PlayerInstaller::Register(Engine::ContainerBuilder& builder)
{
    builder.Register<PlayerStateHandler>().As<IPlayerStateHandler>();
    // ILoadUnit is listed beside the accessors because Load has to run before they can answer.
    builder.Register<PlayerFactory>().As<IPlayerFactory, ResourceManagement::ILoadUnit, IMainCamera, IObjectSocket>();
    builder.Register<Components::PlayerHandler>().As<IPlayerHandler>();
    // PlayerStateHandler takes this class and PlayerMovement by their concrete types, hence
    // AsSelf; the interfaces expose their construction and update hooks.
    builder.Register<Camera::CameraLook>().AsSelf().As<Utility::IConstructed, Utility::IManagedUpdate>();
    builder.Register<PlayerMovement>().AsSelf().As<Utility::IConstructed, Utility::IManagedUpdate>();
}

} // namespace CodeBase::Player
