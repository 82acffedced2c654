#pragma once

#include "CodeBase/NpcBehaviour/Context.h"

namespace CodeBase::Anomaly {
class AnomalyTrigger;
}

namespace CodeBase::NpcBehaviour {

namespace States {
class State;
}

/// One NPC's mind: a stack of states, of which only the top one runs.
/// Interruptions are pushed over what the NPC is doing, and a reset brings it back to its work.
class PushDownAutomata : public Engine::Owner {
public:
    explicit PushDownAutomata(NpcBehaviour::Context context);

    NpcBehaviour::Context& Context() { return _context; }
    /// Null while the stack is empty.
    States::State* CurrentState() const { return StateStack.empty() ? nullptr : StateStack.back().get(); }

    template <class T>
    bool IsIn() const
    {
        return dynamic_cast<const T*>(CurrentState()) != nullptr;
    }

    /// Busy with a pursuit, and so not to be had for anything else.
    bool IsBusy() const { return _isBusy; }
    void SetIsBusy(bool busy) { _isBusy = busy; }
    void SetActive(bool active) { _isActive = active; }
    bool IsPlayerOnTask() const;

    template <class T, class... Args>
    void Push(Args&&... args)
    {
        Push(std::make_shared<T>(*this, std::forward<Args>(args)...));
    }

    void Push(std::shared_ptr<States::State> state);
    /// The state below goes on from where it was; it is not entered again.
    void Pop();
    void Reset();
    void Update(float deltaTime);

    void ResetAnimation();
    void DisablePlayerDetector();

private:
    void ResetInternal();
    void StartOver(bool needAdditionalAction);
    void InterruptWork();
    void AnomalyTriggered(Anomaly::AnomalyTrigger& trigger);

    NpcBehaviour::Context _context;
    std::vector<std::shared_ptr<States::State>> StateStack;
    bool _isBusy = false;
    bool _isActive = false;
    float _delayToAdditionalAction = 0;
};

} // namespace CodeBase::NpcBehaviour
