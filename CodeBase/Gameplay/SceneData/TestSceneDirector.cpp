#include "CodeBase/Gameplay/SceneData/TestSceneDirector.h"

#include "CodeBase/ADS/AdController.h"
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "CodeBase/Endings/ISceneEndingHandler.h"
#include "CodeBase/Gameplay/SceneData/SceneContainer.h"
#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Interactive/IInteractiveSystem.h"
#include "CodeBase/Inventory/IInventoryViewProxy.h"
#include "CodeBase/Messages/MessageSender.h"
#include "CodeBase/NpcBehaviour/Components/BehaviourComponent.h"
#include "CodeBase/NpcBehaviour/NpcDirector.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "CodeBase/PlayerTask/PlayerTaskHandler.h"
#include "CodeBase/PlayerTask/TaskComponent.h"
#include "CodeBase/SceneManagement/LoadingScreen.h"
#include "CodeBase/Timeline/CutsceneHandler.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace CodeBase::Gameplay::SceneData {
namespace {

constexpr float ShortestDelay = 0.1f;
/// Until the ending's cutscene has placed its camera and its actors.
constexpr int FramesBehindTheFade = 3;

} // namespace

void TestSceneDirector::Describe(Engine::Fields& fields)
{
    fields.Optional("loseData", loseData)
        .Optional("taskData", taskData)
        .Optional("onReceiveAdditionalLife", onReceiveAdditionalLife);

    if (const SceneContainer* scene = Object().GetInParents<SceneContainer>()) {
        fields.Rule("loseData", [this, scene](const auto& complain) { CheckLoseData(loseData, *scene, complain); })
            .Rule("taskData", [this, scene](const auto& complain) { CheckTaskData(taskData, *scene, complain); });
    }
}

void TestSceneDirector::Init(PlayerTask::PlayerTaskHandler& playerTaskHandler, Player::IPlayerHandler& playerHandler,
                             Player::IPlayerStateHandler& playerStateHandler,
                             Configs::ISettingsProvider& settingsProvider, NpcBehaviour::NpcDirector& npcDirector,
                             ADS::AdController& adController, SceneManagement::LoadingScreen& loadingScreen,
                             Hud::HudProxy& hudProxy, Inventory::IInventoryViewProxy& inventoryViewProxy,
                             Interactive::IInteractiveSystem& interactiveSystem,
                             Endings::ISceneEndingHandler& endingHandler)
{
    _playerTaskHandler = playerTaskHandler;
    _playerHandler = playerHandler;
    _playerStateHandler = playerStateHandler;
    _settingsProvider = settingsProvider;
    _npcDirector = npcDirector;
    _adController = adController;
    _loadingScreen = loadingScreen;
    _hudProxy = hudProxy;
    _inventoryViewProxy = inventoryViewProxy;
    _interactiveSystem = interactiveSystem;
    _endingHandler = endingHandler;
}

void TestSceneDirector::StartScene()
{
    _hudProxy->OnAdditionalLife.Subscribe(this, &TestSceneDirector::AdditionalLife);
    _npcDirector->OnPlayerCaught.Subscribe(this, &TestSceneDirector::PlayerCaught);
    _endingHandler->OnEndingStarted.Subscribe(this, &TestSceneDirector::EndingStarted);
    _playerStateHandler->SetCameraBlending(0);
    _hudProxy->MobileInput().Disable();
    _interactiveSystem->Suspend(*this);
    OnSetPlayerNewTask(ShortestDelay, false, false);
}

Engine::Task<> TestSceneDirector::OnSetPlayerNewTask(float delay, bool showAds, bool needFade)
{
    _npcDirector->SetNpcActive(false);
    co_await Engine::Seconds(std::max(needFade ? delay - _loadingScreen->Duration() : delay, ShortestDelay));

    // A caught player can still walk, and may just reach a way out.
    if (needFade && !_endingHandler->HasEndingStarted())
        co_await _loadingScreen->Show();
    if (!_endingHandler->HasEndingStarted()) {
        if (showAds)
            _adController->ShowInterstitial();
        AssignNextTask();
    }

    co_await Engine::NextFrame();
    _loadingScreen->Hide();
}

void TestSceneDirector::AssignNextTask()
{
    _npcDirector->ResetAnimations();
    _playerTaskHandler->SetNextTask();
    PlayerTask::TaskComponent* task = _playerTaskHandler->PlayerTask();
    if (!task) {
        // With no chore to send the player to, the round starts over: the catcher would otherwise stand beside them
        // when the watchers come back on, and catch them again before the fade has cleared.
        _playerHandler->ResetPlayer();
        _npcDirector->SetNpcOnStartPosition();
        _inventoryViewProxy->Show();
        _hudProxy->HintView().Show();
        ResumePlay();
        return;
    }

    if (Watcher* announcer = AnnouncerOf(taskData, *task)) {
        announcer->MessageSender().SaySinglePhrase(_playerTaskHandler->GetMessage(announcer->Proxy()));
        _npcDirector->SetNpcOnTaskInspection(announcer);
    }
    _playerStateHandler->HoldUiState(*this);
    task->Interacted();
    _playerStateHandler->SetPositionAndRotation(task->PlayerTaskPosition());
    task->CutsceneHandler().OnCutsceneEnded.Subscribe(this, &TestSceneDirector::OnCutsceneEnded);
    task->CutsceneHandler().StartCutscene();
}

void TestSceneDirector::OnCutsceneEnded(Timeline::CutsceneHandler& handler)
{
    handler.OnCutsceneEnded.Unsubscribe(this);
    if (!_endingHandler->HasEndingStarted())
        ResumePlay();
}

void TestSceneDirector::ResumePlay()
{
    _npcDirector->ResetNpc();
    _playerStateHandler->SetCameraBlending(std::nullopt);
    // Whatever was still closing after the catch has had its say by now; the chore alone decides.
    _playerStateHandler->SetUiState(_playerTaskHandler->CurrentTask() != nullptr);
    _playerStateHandler->ReleaseUiState(*this);
    _interactiveSystem->Resume(*this);
    _hudProxy->MobileInput().SetLock(false);
}

void TestSceneDirector::PlayerCaught(Watcher& npc, float delay)
{
    if (_endingHandler->HasEndingStarted())
        return;

    _currentNpc = npc;
    _hudProxy->MobileInput().SetLock(true);
    // Nothing may be opened between now and the next chore, or it would stay open underneath.
    _interactiveSystem->Suspend(*this);
    _playerStateHandler->SetUiState(false);
    _playerHandler->PlayerCaught();
    ++_playerCaughtCount;
    _hudProxy->MobileInput().Disable();
    _inventoryViewProxy->Hide();
    _hudProxy->HintView().Hide();

    if (_playerCaughtCount < _settingsProvider->DifficultyConfig().AttemptsCount()) {
        _playerStateHandler->SetCameraBlending(0);
        OnSetPlayerNewTask(delay, true, true);
    } else if (std::exchange(_hasAdditionalLife, false)) {
        _playerStateHandler->HoldUiState(*this);
        OnAdditionalLifeShow(delay);
    } else {
        npc.MessageSender().StopAudio();
        ShowEnding(npc);
    }
}

Engine::Task<> TestSceneDirector::OnAdditionalLifeShow(float delay)
{
    co_await Engine::Seconds(delay);
    _currentNpc->MessageSender().StopAudio();
    OfferAdditionalLife();
}

void TestSceneDirector::OfferAdditionalLife()
{
    if (!_endingHandler->HasEndingStarted())
        _hudProxy->AdditionalLifeView().Show();
}

void TestSceneDirector::AdditionalLife(bool choice)
{
    _hudProxy->AdditionalLifeView().Hide();
    if (choice)
        _adController->ShowRewarded({this, &TestSceneDirector::GetAdditionalLife},
                                    {this, &TestSceneDirector::OfferAdditionalLife});
    else
        ShowEnding(_currentNpc);
}

void TestSceneDirector::GetAdditionalLife()
{
    _playerTaskHandler->SetContinueRewarded();
    OnAdditionalLifeReceived();
    Engine::Time::SetScale(1);
    onReceiveAdditionalLife();
    _hudProxy->WinnerView().Hide();
    // The offer's hold keeps the player out of the controls until the chore has been handed over. The view goes to
    // the chore's camera in a cut, as after any other catch, and does not glide there from the catch behind the fade.
    _playerStateHandler->SetCameraBlending(0);
    OnSetPlayerNewTask(ShortestDelay, false, true);
}

Engine::Task<> TestSceneDirector::ShowEnding(Engine::Ref<Watcher> npc)
{
    const Engine::Ref<Cutscene::CutsceneStarter> cutscene = LoseEndingOf(loseData, *npc);
    if (!cutscene) {
        Engine::Log::Error("{} has no lose ending, so the chores go on", npc->Object().Path());
        OnSetPlayerNewTask(ShortestDelay, false, true);
        co_return;
    }

    co_await _loadingScreen->Show();
    if (!_endingHandler->HasEndingStarted()) {
        _playerStateHandler->SetCameraBlending(0);
        cutscene->Play();
    }
    co_await Engine::Frames(FramesBehindTheFade);
    co_await _loadingScreen->Hide();
}

void TestSceneDirector::EndingStarted()
{
    // Reset first, or a pursuer frozen in mid-stride would keep the chase music going.
    _npcDirector->ResetNpc();
    _npcDirector->SetNpcActive(false);
    _interactiveSystem->Suspend(*this);
    _hudProxy->AdditionalLifeView().Hide();
    // An open activity ends as it does on a catch, or its panel and its camera would stay over the cutscene.
    _playerHandler->PlayerCaught();
}

} // namespace CodeBase::Gameplay::SceneData
