/*
 * Drives the round through events and coroutines. StartScene subscribes to the HUD, the NPC
 * director and the ending handler, then hands out the first chore; from there PlayerCaught decides
 * between the next chore, the offer and the ending. ResumePlay gives control back, after the
 * chore's cutscene or at once when there is no chore. An ending can begin during a wait, so
 * HasEndingStarted is asked again afterwards.
 */
#pragma once

#include "CodeBase/Gameplay/SceneData/DirectorData.h"
#include "CodeBase/Gameplay/SceneData/SceneDirector.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::ADS {
class AdController;
}

namespace CodeBase::Configs {
class ISettingsProvider;
}

namespace CodeBase::Endings {
class ISceneEndingHandler;
}

namespace CodeBase::Hud {
class HudProxy;
}

namespace CodeBase::Interactive {
class IInteractiveSystem;
}

namespace CodeBase::Inventory {
class IInventoryViewProxy;
}

namespace CodeBase::NpcBehaviour {
class NpcDirector;
}

namespace CodeBase::Player {
class IPlayerHandler;
class IPlayerStateHandler;
} // namespace CodeBase::Player

namespace CodeBase::PlayerTask {
class PlayerTaskHandler;
}

namespace CodeBase::SceneManagement {
class LoadingScreen;
}

namespace CodeBase::Timeline {
class CutsceneHandler;
}

namespace CodeBase::Gameplay::SceneData {

/// The loop of chores and catches. Each catch brings the next chore until the attempts are used up; then comes one
/// offer of an extra life, and after that the catcher's ending.
class TestSceneDirector : public SceneDirector, public Engine::IInjected {
public:
    void StartScene() override;

private:
    using Watcher = NpcBehaviour::Components::BehaviourComponent;

    void Describe(Engine::Fields& fields) override;
    // Has to happen before StartScene, which uses the references that Init stores.
    void Inject(Engine::Container& container) override { container.Call(this, &TestSceneDirector::Init); }
    void Init(PlayerTask::PlayerTaskHandler& playerTaskHandler, Player::IPlayerHandler& playerHandler,
              Player::IPlayerStateHandler& playerStateHandler, Configs::ISettingsProvider& settingsProvider,
              NpcBehaviour::NpcDirector& npcDirector, ADS::AdController& adController,
              SceneManagement::LoadingScreen& loadingScreen, Hud::HudProxy& hudProxy,
              Inventory::IInventoryViewProxy& inventoryViewProxy, Interactive::IInteractiveSystem& interactiveSystem,
              Endings::ISceneEndingHandler& endingHandler);

    // With a fade, its duration comes off the delay: 3 seconds with a 0.5 second fade waits 2.5
    // first. The wait never drops below 0.1.
    Engine::Task<> OnSetPlayerNewTask(float delay, bool showAds, bool needFade);
    void AssignNextTask();
    void OnCutsceneEnded(Timeline::CutsceneHandler& handler);
    void ResumePlay();

    void PlayerCaught(Watcher& npc, float delay);
    Engine::Task<> OnAdditionalLifeShow(float delay);
    // Also the second callback given to ShowRewarded, which brings the offer back.
    void OfferAdditionalLife();
    void AdditionalLife(bool choice);
    void GetAdditionalLife();
    // Takes the Ref by value, so the coroutine has its own copy to use after a wait.
    Engine::Task<> ShowEnding(Engine::Ref<Watcher> npc);
    void EndingStarted();

    std::vector<LoseEndingData> loseData;
    std::vector<TaskData> taskData;
    Engine::DesignerEvent onReceiveAdditionalLife;

    // Not reset by the extra life. With 3 attempts, catches 1 and 2 bring a new chore, 3 makes the
    // offer, and 4, after an accepted offer, goes straight to the ending.
    int _playerCaughtCount = 0;
    // Spent when the catch leads to the offer, whatever the answer.
    bool _hasAdditionalLife = true;
    // Kept because the answer to the offer comes later than the catch, and a refusal needs the
    // catcher's ending.
    Engine::Ref<Watcher> _currentNpc;

    Engine::Ref<PlayerTask::PlayerTaskHandler> _playerTaskHandler;
    Engine::Ref<Player::IPlayerHandler> _playerHandler;
    Engine::Ref<Player::IPlayerStateHandler> _playerStateHandler;
    Engine::Ref<Configs::ISettingsProvider> _settingsProvider;
    Engine::Ref<NpcBehaviour::NpcDirector> _npcDirector;
    Engine::Ref<ADS::AdController> _adController;
    Engine::Ref<SceneManagement::LoadingScreen> _loadingScreen;
    Engine::Ref<Hud::HudProxy> _hudProxy;
    Engine::Ref<Inventory::IInventoryViewProxy> _inventoryViewProxy;
    Engine::Ref<Interactive::IInteractiveSystem> _interactiveSystem;
    Engine::Ref<Endings::ISceneEndingHandler> _endingHandler;
};

} // namespace CodeBase::Gameplay::SceneData
