/*
 * Fills the container of a gameplay scene. Configure first lets the registrars found in the scene
 * add their services, then hands over the scene's own objects, and then registers the shared
 * systems, the mini-games and, at the end, GameplayFlow as the entry point. The interfaces named
 * in As decide which of the flow's lists a service joins. Those lists follow the order of
 * registration, so moving a line here changes when a service is constructed and ticked.
 */
#include "CodeBase/Gameplay/GameplayScope.h"

#include "CodeBase/ADS/AdTimer.h"
#include "CodeBase/ADS/RewardedAdHandler.h"
#include "CodeBase/Gameplay/GameplayFlow.h"
#include "CodeBase/Gameplay/MusicService.h"
#include "CodeBase/Gameplay/UI/SettingsProxy.h"
#include "CodeBase/HideAndSeek/IHideAndSeekSystem.h"
#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Input/InputSystem.h"
#include "CodeBase/NpcBehaviour/Components/BehaviourComponent.h"
#include "CodeBase/NpcBehaviour/Components/NpcDecoy.h"
#include "CodeBase/NpcBehaviour/NpcDirector.h"
#include "CodeBase/ObjectInspection/FadePostprocessingHandler.h"
#include "CodeBase/ObjectInspection/InspectionComponent.h"
#include "CodeBase/ObjectInspection/ObjectInspectionSystem.h"
#include "CodeBase/Parkour/ParkourSystem.h"
#include "CodeBase/Player/Components/PlayerSpawnPoint.h"
#include "CodeBase/Player/PlayerInstaller.h"
#include "CodeBase/PlayerTask/PlayerTaskHandler.h"
#include "CodeBase/QuestsFlow/SceneFlowHandler.h"
#include "CodeBase/SharedUI/CloseViewProxy.h"
#include "CodeBase/StopTheBarMiniGame/StopTheBarComponent.h"
#include "CodeBase/StopTheBarMiniGame/StopTheBarMiniGameSystem.h"
#include "CodeBase/StopTheBarMiniGame/UI/StopTheBarMiniGameViewProxy.h"
#include "CodeBase/StopTheBarMiniGame2/StopTheBarComponent2.h"
#include "CodeBase/StopTheBarMiniGame2/StopTheBarMiniGameSystem2.h"
#include "CodeBase/StopTheBarMiniGame2/UI/StopTheBarMiniGameViewProxy2.h"
#include "CodeBase/WireDrawing/WireDrawingComponent.h"
#include "CodeBase/WireDrawing/WireDrawingSystem.h"
#include "CodeBase/WireDrawing/WireDrawingViewProxy.h"

namespace CodeBase::Gameplay {

using ResourceManagement::ILoadUnit;
using Utility::IConstructed;
using Utility::IManagedUpdate;

namespace {

// Each mini-game is a system with a view proxy. The proxies join the flow's load units, the
// systems its constructed services. Without AsSelf they are registered under their interfaces
// only, not under their own class.
void RegisterMiniGames(Engine::ContainerBuilder& builder)
{
    using namespace StopTheBarMiniGame;
    using namespace StopTheBarMiniGame::UI;
    using namespace StopTheBarMiniGame2;
    using namespace StopTheBarMiniGame2::UI;
    using namespace WireDrawing;

    // Not a managed update, unlike the two systems below, so GameplayFlow doesn't tick it.
    builder.Register<WireDrawingSystem>().As<IConstructed>();
    builder.Register<WireDrawingViewProxy>().As<IWireDrawingViewProxy, ILoadUnit>();
    builder.Register<StopTheBarMiniGameViewProxy>().As<IStopTheBarMiniGameViewProxy, ILoadUnit>();
    builder.Register<StopTheBarMiniGameSystem>().As<IConstructed, IManagedUpdate>();
    builder.Register<StopTheBarMiniGameViewProxy2>().As<IStopTheBarMiniGameViewProxy2, ILoadUnit>();
    builder.Register<StopTheBarMiniGameSystem2>().As<IConstructed, IManagedUpdate>();
}

} // namespace

void GameplayScope::Describe(Engine::Fields& fields)
{
    // Keeps the fields of the base scope, which this override would otherwise leave out.
    Scope::Describe(fields);
    // Configure dereferences the container and the director, so both are required. Registrars may
    // be absent; the loop over them then does nothing.
    fields.Required("sceneContainer", sceneContainer, Engine::AllInScene)
        .Required("sceneDirector", sceneDirector, Engine::AllInScene)
        .Optional("registrars", registrars, Engine::AllInScene);
}

void GameplayScope::Configure(Engine::ContainerBuilder& builder)
{
    // Registrars come first, so what they add, such as the SceneEndingHandler of an
    // EndingRegistrar, is constructed and ticked ahead of the services below.
    for (const auto& registrar : registrars)
        Utility::RegistrarExtensions::Install(builder, *registrar);
    RegisterSceneObjects(builder);

    builder.Register<Input::InputSystem>().AsSelf().As<Input::IInputSystem>();
    // AsSelf is needed next to the interfaces, because GameplayFlow and SceneEndingHandler ask for
    // HudProxy by its class.
    builder.Register<Hud::HudProxy>().AsSelf().As<Hud::IHud, ILoadUnit, IConstructed>();
    builder.Register<SharedUI::CloseViewProxy>().AsSelf().As<ILoadUnit>();
    builder.Register<PlayerTask::PlayerTaskHandler>().AsSelf().As<PlayerTask::IPlayerTaskHandler, IConstructed>();

    // Whatever the installer registers takes its place in the order here, after the task handler
    // and before the inspection system.
    Utility::RegistrarExtensions::Install<Player::PlayerInstaller>(builder);

    builder.Register<ObjectInspection::ObjectInspectionSystem>().AsSelf().As<IConstructed, IManagedUpdate>();
    builder.Register<Parkour::ParkourSystem>().AsSelf().As<IConstructed>();
    builder.Register<NpcBehaviour::NpcDirector>().AsSelf().As<IConstructed, IManagedUpdate>();

    // The director already exists in the scene, so the object itself is registered, and
    // GameplayFlow gets a reference to it.
    builder.RegisterInstance(*sceneDirector);

    builder.Register<UI::SettingsProxy>().As<UI::ISettingsProxy, ILoadUnit, IConstructed>();
    RegisterMiniGames(builder);
    // Ticked through GameplayFlow, so its Tick isn't called while the flow is paused.
    builder.Register<ADS::AdTimer>().As<ILoadUnit, IManagedUpdate>();
    builder.Register<ADS::RewardedAdHandler>().AsSelf().As<IConstructed>();
    // The last service here to join the constructed and the ticked ones, so its turn comes after
    // all the others.
    builder.Register<MusicService>().AsSelf().As<IConstructed, IManagedUpdate>();

    // Its constructor takes the lists that the registrations above have filled.
    builder.RegisterEntryPoint<GameplayFlow>();
}

// Hands over objects that the scene already holds. Those with a star are dereferenced on the spot,
// so the scene container must have them set before Configure runs.
void GameplayScope::RegisterSceneObjects(Engine::ContainerBuilder& builder)
{
    SceneData::SceneContainer& scene = *sceneContainer;
    builder.RegisterInstance(scene);
    builder.RegisterInstance(scene.MusicData());
    builder.RegisterInstance(*scene.FadePostprocessingHandler());
    // A list goes in as a whole, and a service takes it as a RefList, the way SceneEndingHandler
    // takes its endings.
    builder.RegisterList(scene.BehaviourComponents());
    builder.RegisterInstance(*scene.PlayerSpawnPoint());
    builder.RegisterList(scene.PlayerTaskComponents());
    builder.RegisterList(scene.ParkourComponents());
    builder.RegisterList(scene.NpcDecoys());
    builder.RegisterList(scene.InspectionComponents());
    builder.RegisterInstance(*scene.SceneFlowHandler());
    builder.RegisterList(scene.WireDrawingComponents());
    builder.RegisterList(scene.StopTheBarComponents());
    builder.RegisterList(scene.StopTheBarComponents2());
}

} // namespace CodeBase::Gameplay
