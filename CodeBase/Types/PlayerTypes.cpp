/*
 * Adds the types around the player to the caller's catalog: scene scope, character, cameras, HUD,
 * interaction, messages, parkour and tweens. Each call groups types of one feature area, and the
 * groups share nothing but the catalog. Several listed types have no header of their own name
 * among the includes and arrive through a neighbour's header, so an include that looks unused may
 * still be needed.
 */
#include "CodeBase/ADS/AdTimerView.h"
#include "CodeBase/Gameplay/GameplayScope.h"
#include "CodeBase/Gameplay/SceneData/TestSceneDirector.h"
#include "CodeBase/Gameplay/UI/FadeScreen.h"
#include "CodeBase/Hud/Hud.h"
#include "CodeBase/Interactive/Components/DisableAfterInteractionComponent.h"
#include "CodeBase/Interactive/Components/InteractiveObjectEvent.h"
#include "CodeBase/Interactive/Components/MultiInteractionTracker.h"
#include "CodeBase/Interactive/InteractiveRegistrar.h"
#include "CodeBase/InteractiveLock/InteractionLock.h"
#include "CodeBase/InteractiveLock/InteractionPerformedCondition.h"
#include "CodeBase/LookAtPoint/LookAtPointRegistrar.h"
#include "CodeBase/Messages/MessagesRegistrar.h"
#include "CodeBase/Parkour/ParkourComponent.h"
#include "CodeBase/Player/Camera/CameraHandler.h"
#include "CodeBase/Player/Components/PlayerCharacter.h"
#include "CodeBase/Player/Components/PlayerSpawnPoint.h"
#include "CodeBase/Tweens/InteractionTweenStarter.h"
#include "CodeBase/Types/GameTypes.h"
#include "Engine/Assets/TypeCatalog.h"

namespace CodeBase {

void RegisterPlayerTypes(Engine::TypeCatalog& catalog)
{
    catalog.Add<Gameplay::GameplayScope, Gameplay::SceneData::SceneContainer, Gameplay::SceneData::TestSceneDirector,
                Gameplay::UI::FadeScreen, ADS::AdTimerView>();
    // UIVirtualJoystick lives in Player::UI, not in Player::Components like the other two, and its
    // declaration comes in through another header.
    catalog.Add<Player::Components::PlayerCharacter, Player::Components::PlayerSpawnPoint,
                Player::UI::UIVirtualJoystick>();
    // CameraHandler.h is the one camera header included by name; the declarations of the other
    // three come in indirectly.
    catalog.Add<Player::Camera::CameraHandler, Player::Camera::CameraRotationFix, Player::Camera::ObjectSocket,
                Player::Camera::RenderTextureCamera>();
    catalog.Add<Hud::Hud, Hud::AdditionalLifeView, Hud::CollectiblesNotificationView, Hud::HintView, Hud::MessageView,
                Hud::MobileInput, Hud::ReachMarker, Hud::WinnerView>();
    // InteractiveObject is the type that WireDrawingComponent requires on its own object.
    catalog.Add<Interactive::InteractiveObject, Interactive::InteractiveRegistrar,
                Interactive::Components::DisableAfterInteractionComponent,
                Interactive::Components::InteractiveObjectEvent, Interactive::Components::MultiInteractionTracker>();
    catalog.Add<InteractiveLock::InteractionLock, InteractiveLock::InteractionPerformedCondition>();
    catalog.Add<LookAtPoint::LookAtPointComponent, LookAtPoint::LookAtPointRegistrar>();
    catalog.Add<Messages::MessageSender, Messages::MessagesRegistrar>();
    catalog.Add<Parkour::ParkourComponent>();
    // TweenComponent is listed beside the starter although only the starter's header is included
    // by name.
    catalog.Add<Tweens::InteractionTweenStarter, Tweens::TweenComponent>();
}

} // namespace CodeBase
