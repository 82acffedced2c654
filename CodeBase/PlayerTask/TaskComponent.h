#pragma once

#include "CodeBase/PlayerTask/UI/PlayerTaskUI.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/DesignerEvent.h"

namespace Engine {
class VirtualCamera;
}
namespace CodeBase::ADS {
class RewardedAdHandler;
}
namespace CodeBase::Input {
class IInputSystem;
}
namespace CodeBase::Interactive {
class InteractiveObject;
}
namespace CodeBase::Npc {
class NpcProxy;
}
namespace CodeBase::Player {
class IMainCamera;
}
namespace CodeBase::Timeline {
class CutsceneHandler;
}

namespace CodeBase::PlayerTask {

/// The line with which one NPC announces a chore.
class NpcTaskMessage {
public:
    void Describe(Engine::Fields& fields);
    const Engine::Ref<Npc::NpcProxy>& Proxy() const { return proxy; }
    const Engine::LocalizedString& Message() const { return message; }

private:
    Engine::Ref<Npc::NpcProxy> proxy;
    Engine::LocalizedString message;
};

/// A chore: a full-screen activity with a camera and a progress panel of its own. A completed one stays started;
/// what follows is up to the scene's data.
class TaskComponent : public Engine::Component {
public:
    Engine::Event<TaskComponent&> OnStartInteracting;
    Engine::Event<TaskComponent&> OnEndInteracting;
    /// Completion, with the progress at that moment.
    Engine::Event<TaskComponent&, float> OnTaskEnded;

    void Construct(Input::IInputSystem& inputSystem, Player::IMainCamera& mainCamera,
                   ADS::RewardedAdHandler& adHandler);
    /// Asks to start, unless it is started.
    void Interacted();
    void StartTask();
    void EndTask();
    /// Whether the player can take it up by using its object.
    void SetActive(bool active);
    /// Empty if that NPC has no line for this chore.
    Engine::LocalizedString GetMessage(const Npc::NpcProxy& npc) const;

    const std::string& WinnerKey() const { return winnerKey; }
    const Engine::LocalizedString& WinKey() const { return winKey; }
    Engine::SceneObject& NpcCheckPosition() const { return *npcCheckPosition; }
    Engine::SceneObject& PlayerTaskPosition() const { return *playerTaskPosition; }
    Timeline::CutsceneHandler& CutsceneHandler() const { return *cutsceneHandler; }
    Engine::VirtualCamera& VirtualCamera() const { return *virtualCamera; }
    PlayerTaskUI& TaskUI() const { return *playerTaskUI; }
    Engine::Quat VCamRotation() const;

protected:
    void Describe(Engine::Fields& fields) override;

    bool IsCompleted() const { return _isCompleted; }
    /// Whether a press there is meant for the chore's own objects.
    bool TakesPressAt(Engine::Vec2 position) const;
    /// Marks the chore completed and withdraws its reward. False if it was completed before.
    bool MarkCompleted();
    /// Completes it once: `OnTaskEnded`, then `taskCompleted`, then the panel goes.
    void CompleteWith(float progress);

    Engine::DesignerEvent taskCompleted;
    Engine::Ref<Input::IInputSystem> InputSystem;
    Engine::Ref<Player::IMainCamera> MainCameraHandler;

private:
    virtual void OnConstruct() = 0;
    /// Not `OnStart`, which is the engine's call before a component's first frame.
    virtual void OnTaskStart() = 0;
    virtual void OnEnd() = 0;
    virtual void OnRewarded() = 0;

    void OnCreate() override;
    /// The panel's reward button needs no answer: the ad handler calls `OnRewarded` once the ad has been watched.
    void Reward() {}

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    Engine::Ref<PlayerTaskUI> playerTaskUI;
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    std::string winnerKey;
    Engine::LocalizedString winKey;
    Engine::Ref<Engine::SceneObject> npcCheckPosition;
    Engine::Ref<Engine::SceneObject> playerTaskPosition;
    Engine::Ref<Timeline::CutsceneHandler> cutsceneHandler;
    std::vector<NpcTaskMessage> taskMessages;

    Engine::Ref<ADS::RewardedAdHandler> _adHandler;
    bool _isTaskStarted = false;
    bool _isCompleted = false;
};

} // namespace CodeBase::PlayerTask
