#include "CodeBase/PlayerTask/TaskComponent.h"

#include "CodeBase/ADS/RewardedAdHandler.h"
#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Npc/NpcProxy.h"
#include "CodeBase/Player/IMainCamera.h"
#include "CodeBase/Timeline/CutsceneHandler.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/Clock.h"

namespace CodeBase::PlayerTask {

void NpcTaskMessage::Describe(Engine::Fields& fields)
{
    fields.Required("proxy", proxy).Required("message", message);
}

void TaskComponent::Construct(Input::IInputSystem& inputSystem, Player::IMainCamera& mainCamera,
                              ADS::RewardedAdHandler& adHandler)
{
    InputSystem = inputSystem;
    MainCameraHandler = mainCamera;
    _adHandler = adHandler;
    OnConstruct();
}

void TaskComponent::Interacted()
{
    if (!_isTaskStarted)
        OnStartInteracting(*this);
}

void TaskComponent::StartTask()
{
    _adHandler->SetReward({this, &TaskComponent::OnRewarded});
    _isTaskStarted = true;
    virtualCamera->SetEnabled(true);
    playerTaskUI->Show();
    OnTaskStart();
}

void TaskComponent::EndTask()
{
    if (!_isTaskStarted)
        return;
    _adHandler->ResetReward();
    _isTaskStarted = false;
    virtualCamera->SetEnabled(false);
    playerTaskUI->Hide();
    OnEndInteracting(*this);
    OnEnd();
}

void TaskComponent::SetActive(bool active)
{
    interactiveObject->SetIsActive(active);
}

Engine::LocalizedString TaskComponent::GetMessage(const Npc::NpcProxy& npc) const
{
    for (const NpcTaskMessage& entry : taskMessages) {
        if (entry.Proxy() == &npc)
            return entry.Message();
    }
    return {};
}

Engine::Quat TaskComponent::VCamRotation() const
{
    return virtualCamera->Object().Rotation();
}

void TaskComponent::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Required("playerTaskUI", playerTaskUI)
        .Required("virtualCamera", virtualCamera)
        .Optional("winnerKey", winnerKey)
        .Optional("winKey", winKey)
        .Required("npcCheckPosition", npcCheckPosition)
        .Required("playerTaskPosition", playerTaskPosition)
        .Required("cutsceneHandler", cutsceneHandler)
        .Optional("taskMessages", taskMessages)
        .Optional("taskCompleted", taskCompleted);
}

bool TaskComponent::TakesPressAt(Engine::Vec2 position) const
{
    // While game time stands, the press is meant for the settings screen; one on the chore's own buttons, or on the
    // card of a dialogue, is meant for that and not for what lies behind it. Nor is the chore worked on while it is
    // still being given and the view swings over to it: that tap moves the spoken line on.
    return !IsCompleted() && Engine::Time::Scale() != 0 && !InputSystem->IsOnPanel(position) &&
           TaskUI().AreControlsShown();
}

bool TaskComponent::MarkCompleted()
{
    if (std::exchange(_isCompleted, true))
        return false;
    if (_isTaskStarted)
        _adHandler->ResetReward();
    return true;
}

void TaskComponent::CompleteWith(float progress)
{
    if (!MarkCompleted())
        return;
    OnTaskEnded(*this, progress);
    taskCompleted();
    playerTaskUI->Hide();
}

void TaskComponent::OnCreate()
{
    playerTaskUI->OnClose.Subscribe(this, &TaskComponent::EndTask);
    playerTaskUI->OnReward.Subscribe(this, &TaskComponent::Reward);
    interactiveObject->OnInteracted.Subscribe(this, &TaskComponent::Interacted);
}

} // namespace CodeBase::PlayerTask
