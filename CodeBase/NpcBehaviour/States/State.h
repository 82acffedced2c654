#pragma once

#include "CodeBase/NpcBehaviour/PushDownAutomata.h"

namespace CodeBase::NpcBehaviour::States {

/// One thing that an NPC does. A state hands over by pushing its successor, and stays below it.
class State : public Engine::Owner {
public:
    explicit State(PushDownAutomata& pda) : Pda(pda), _context(pda.Context()) {}

    /// For debugging.
    virtual std::string Status() const { return {}; }
    virtual void Enter() {}
    virtual void Update(float /*deltaTime*/) {}
    /// Only when it is popped; a reset drops it without.
    virtual void Exit() {}

protected:
    Engine::SceneObject& Body() const { return _context.NpcProxy.Object(); }
    Engine::NavigationAgent& Agent() const { return _context.NpcProxy.Agent(); }
    const Components::NpcPhrasesCollection& Phrases() const { return _context.BehaviourComponent.PhrasesCollection(); }

    void Say(const Engine::LocalizedString& phrase) const;
    void SayOneOf(const std::vector<Engine::LocalizedString>& phrases) const;
    void StopClip() const;
    void WalkTo(Engine::Vec3 point) const;
    /// Also sees to doors and the walk's animation, so ask once in each update.
    bool HasArrived(float deltaTime) const { return !_context.MovementHelper.IsMoving(deltaTime); }

    PushDownAutomata& Pda;
    Context& _context;
};

} // namespace CodeBase::NpcBehaviour::States
