/*
 * Builds an automaton for each NPC in the scene and updates them all on each tick, then handles
 * what goes beyond a single NPC. Two timers live here, one that sends an idle NPC to check on the
 * player and one that ends the enhanced patrol. States call back through their context when the
 * player is caught or more patrol is needed, and decoys call in through their event. The automata
 * and start poses share one index, so both lists must grow together.
 */
#include "CodeBase/NpcBehaviour/NpcDirector.h"

#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Messages/MessageSender.h"
#include "CodeBase/NpcBehaviour/Components/NpcDecoy.h"
#include "CodeBase/NpcBehaviour/Components/PlayerDetector.h"
#include "CodeBase/NpcBehaviour/DebugComponent.h"
#include "CodeBase/NpcBehaviour/States/CheckDecoyState.h"
#include "CodeBase/NpcBehaviour/States/CheckPlayerState.h"
#include "CodeBase/NpcBehaviour/States/EnhancedPatrolState.h"
#include "CodeBase/NpcBehaviour/States/PursuitState.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/PlayerTask/PlayerTaskHandler.h"
#include "CodeBase/PlayerTask/TaskComponent.h"
#include "CodeBase/Utility/Extensions/ListExtension.h"
#include "Engine/Navigation/NavigationAgent.h"

#include <algorithm>
#include <stdexcept>

namespace CodeBase::NpcBehaviour {
namespace {

/// With the agent off meanwhile, or it would hold the body where it stood on the mesh.
void Place(Npc::NpcProxy& proxy, Engine::Vec3 position, Engine::Quat rotation)
{
    proxy.Agent().SetEnabled(false);
    proxy.Object().SetPose(position, rotation);
    proxy.Agent().SetEnabled(true);
}

} // namespace

NpcDirector::NpcDirector(Player::IPlayerHandler& playerHandler, Configs::ISettingsProvider& settingsProvider,
                         PlayerTask::PlayerTaskHandler& playerTaskHandler,
                         HideAndSeek::IHideAndSeekSystem& hideAndSeekSystem, const Npcs& behaviourComponents,
                         const Decoys& npcDecoys)
    : _playerHandler(playerHandler),
      _settingsProvider(settingsProvider),
      _playerTaskHandler(playerTaskHandler),
      _hideAndSeekSystem(hideAndSeekSystem),
      _behaviourComponents(behaviourComponents),
      _npcDecoys(npcDecoys)
{
}

// Defined here because destroying the list of automata needs their complete type, which the header
// only declares.
NpcDirector::~NpcDirector() = default;

// Call it once, before the first Tick: a second call would append every automaton and pose again.
void NpcDirector::Construct()
{
    for (const auto& npc : _behaviourComponents) {
        npc->PlayerDetector().Construct(_playerHandler.PlayerCharacter(), _settingsProvider.DifficultyConfig(),
                                        _hideAndSeekSystem);
        const Engine::SceneObject& body = npc->Proxy().Object();
        // Taken before the automaton starts, so that it is the scene's own placement.
        _startPoses.emplace_back(body.Position(), body.Rotation());
        // Each automaton has its own allocation, so the references to it stay valid when the list
        // grows.
        PushDownAutomata& pda = *_pdaList.emplace_back(std::make_unique<PushDownAutomata>(ContextOf(*npc)));
        pda.Reset();
        npc->Proxy().Object().Add<DebugComponent>().PushDownAutomata = pda;
    }
    for (const auto& decoy : _npcDecoys)
        decoy->OnDrawAttention.Subscribe(this, &NpcDirector::DrawNpcAttention);
}

void NpcDirector::Tick(float deltaTime)
{
    // The automata go first, so that the pursuit report below reflects the states they entered or
    // left in this tick.
    for (const auto& pda : _pdaList)
        pda->Update(deltaTime);
    TickChoreCheck(deltaTime);
    TickEnhancedPatrol(deltaTime);
    ReportPursuit();
}

void NpcDirector::ResetNpc()
{
    for (const auto& pda : _pdaList)
        pda->Reset();
}

void NpcDirector::ResetAnimations()
{
    for (const auto& pda : _pdaList)
        pda->ResetAnimation();
}

void NpcDirector::SetNpcActive(bool active)
{
    // The end of the countdown would wake the frozen NPCs.
    if (!active)
        _inEnhancedPatrolState = false;
    // Only freezes or wakes the automata; their stacks stay as they are, unlike after ResetNpc.
    for (const auto& pda : _pdaList)
        pda->SetActive(active);
}

void NpcDirector::SetNpcOnTaskInspection(Components::BehaviourComponent* npc)
{
    // Without an assigned task there is no place to check from, so the NPC stays where it is.
    const auto* task = _playerTaskHandler.PlayerTask();
    if (!npc || !task)
        return;
    const Engine::SceneObject& checkPoint = task->NpcCheckPosition();
    Place(npc->Proxy(), checkPoint.Position(), checkPoint.Rotation());
}

void NpcDirector::SetNpcOnStartPosition()
{
    for (std::size_t index = 0; index < _pdaList.size(); ++index)
        Place(_pdaList[index]->Context().NpcProxy, _startPoses[index].first, _startPoses[index].second);
}

Context NpcDirector::ContextOf(Components::BehaviourComponent& npc)
{
    const Configs::DifficultyConfig& difficulty = _settingsProvider.DifficultyConfig();
    // The initializers must keep the order in which Context declares its members, or this does not
    // compile.
    return {.BehaviourComponent = npc,
            .NpcProxy = npc.Proxy(),
            .PointsOfInterest = npc.Proxy().PointsOfInterest(),
            .MessageSender = npc.MessageSender(),
            .PlayerTransform = _playerHandler.CameraTransform(),
            .DifficultyConfig = difficulty,
            .PlayerTaskHandler = _playerTaskHandler,
            .PlayerDetector = npc.PlayerDetector(),
            .AnomalyDetector = npc.AnomalyDetector(),
            .MovementHelper = {npc.Proxy(), npc.DoorDetector(), difficulty},
            .CaughtClips = npc.CaughtPlayerAnimations(),
            .CaughtCamera = npc.CaughtCamera(),
            .PlayerCaught = {this, &NpcDirector::PlayerCaught},
            .OnNeedEnhancedPatrol = {this, &NpcDirector::RequestedEnhancedPatrol}};
}

void NpcDirector::TickChoreCheck(float deltaTime)
{
    _timeToCheckPlayerTask += deltaTime;
    // With an interval of 30, ticks that add up to 29.9 do nothing, and the one that reaches 30
    // sends an NPC.
    if (_timeToCheckPlayerTask < _settingsProvider.DifficultyConfig().PlayerCheckInterval())
        return;
    // Cleared even when every NPC turns out to be busy, so the next attempt waits a full interval.
    _timeToCheckPlayerTask = 0;

    std::vector<PushDownAutomata*> idle;
    for (const auto& pda : _pdaList) {
        if (!pda->IsBusy())
            idle.push_back(pda.get());
    }
    if (!idle.empty())
        Utility::ListExtension::RandomItem(idle)->Push<States::CheckPlayerState>();
}

void NpcDirector::TickEnhancedPatrol(float deltaTime)
{
    if (!_inEnhancedPatrolState)
        return;
    _enhancedPatrolTime -= deltaTime;
    if (_enhancedPatrolTime > 0)
        return;

    _inEnhancedPatrolState = false;
    // The list cannot be empty here, as the countdown is started only through an NPC's context.
    const auto& speaker = _behaviourComponents[Engine::Random::Index(_behaviourComponents.size())];
    if (const Engine::LocalizedString phrase = speaker->PhrasesCollection().EndPatrol())
        speaker->MessageSender().SaySinglePhrase(phrase);
    // Drops the patrol states from every stack and returns the NPCs to MainState.
    ResetNpc();
}

void NpcDirector::ReportPursuit()
{
    const bool isPursuit = std::ranges::any_of(_pdaList, &PushDownAutomata::IsIn<States::PursuitState>);
    // Raised on a change only: a second pursuer joining the first raises nothing, and false goes
    // out once the last one has stopped.
    if (std::exchange(_hasPursuitState, isPursuit) != isPursuit)
        OnPursuitStateChanged(isPursuit);
}

// The order matters: the resets switch detectors and automata back on, so disabling the detectors
// and freezing must follow them.
void NpcDirector::PlayerCaught(Components::BehaviourComponent& npc, float delay)
{
    // Gives the player a full interval before the next check once play goes on.
    _timeToCheckPlayerTask = 0;

    // A reset also drops the catch of a second NPC that has not been reported yet.
    for (const auto& pda : _pdaList) {
        // The catching NPC keeps its stack, since its current state is still playing the catch.
        if (&pda->Context().BehaviourComponent != &npc)
            pda->Reset();
        pda->DisablePlayerDetector();
    }
    SetNpcActive(false);
    OnPlayerCaught(npc, delay);
}

// Reaches all NPCs, busy ones included. A repeated request restarts the countdown from its full
// length.
void NpcDirector::RequestedEnhancedPatrol()
{
    for (const auto& pda : _pdaList)
        pda->Push<States::EnhancedPatrolState>();
    _inEnhancedPatrolState = true;
    _enhancedPatrolTime = _settingsProvider.DifficultyConfig().PatrolPhaseTwoTime();
}

void NpcDirector::DrawNpcAttention(Components::NpcDecoy& decoy, Npc::NpcProxy* npc)
{
    if (!_settingsProvider.DifficultyConfig().BotReactsTriggers())
        return;
    // A named NPC is matched by its proxy, busy or not; without a name the first idle one in list
    // order is taken.
    const auto target = std::ranges::find_if(
        _pdaList, [npc](const auto& pda) { return npc ? &pda->Context().NpcProxy == npc : !pda->IsBusy(); });
    // Finding no idle NPC is ordinary, but a named one that is missing from the list is a mistake
    // in the scene, so it is reported with the decoy's path.
    if (npc && target == _pdaList.end())
        throw std::out_of_range(decoy.Object().Path() + " calls an NPC that the director does not manage");
    // A named NPC that is busy ignores the decoy; no other is sent in its place.
    if (target != _pdaList.end() && !(*target)->IsBusy())
        (*target)->Push<States::CheckDecoyState>(decoy);
}

} // namespace CodeBase::NpcBehaviour
