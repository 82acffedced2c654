/*
 * Binds the actions of one input map to named fields and pairs each with the receiver method that
 * hears it. Building a PlayerActions runs the field initializers, where Route looks the action up
 * by name, records it with its method in the base's route list and returns it. Code can then
 * subscribe to a field directly, as InputSystem does, or hand an IPlayerActions to AddCallbacks,
 * which walks that list.
 */
#pragma once

#include "CodeBase/Input/ActionSet.h"

namespace CodeBase::Input {

/// Hears the actions of the map "Player".
class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;

    // The bodies are empty rather than pure virtual, so a receiver overrides only the actions it
    // needs.
    virtual void OnMove(const Engine::InputAction&) {}
    virtual void OnLook(const Engine::InputAction&) {}
    virtual void OnTouch0(const Engine::InputAction&) {}
    virtual void OnTouch0Delta(const Engine::InputAction&) {}
    virtual void OnTouch1Delta(const Engine::InputAction&) {}
    virtual void OnInteractStart(const Engine::InputAction&) {}
    virtual void OnInteractEnd(const Engine::InputAction&) {}
    virtual void OnPointer(const Engine::InputAction&) {}
    virtual void OnInventory(const Engine::InputAction&) {}
    virtual void On_1(const Engine::InputAction&) {}
    virtual void On_2(const Engine::InputAction&) {}
    virtual void On_3(const Engine::InputAction&) {}
    virtual void On_4(const Engine::InputAction&) {}
    virtual void On_5(const Engine::InputAction&) {}
    virtual void On_6(const Engine::InputAction&) {}
    virtual void On_7(const Engine::InputAction&) {}
    virtual void OnSit(const Engine::InputAction&) {}
    virtual void OnThrow(const Engine::InputAction&) {}
    virtual void OnHintRequested(const Engine::InputAction&) {}
    virtual void OnEsc(const Engine::InputAction&) {}
    virtual void OnE(const Engine::InputAction&) {}
    virtual void OnQ(const Engine::InputAction&) {}
};

/// The actions of the map "Player", by name.
class PlayerActions : public ActionSet<IPlayerActions> {
public:
    // The base is built first, so the map and the route list exist by the time the field
    // initializers below call Route.
    explicit PlayerActions(Engine::ActionMap& map) : ActionSet(map) {}

    // A name the map lacks makes Route throw, so the whole object fails to build. The method
    // pointers name virtual functions, so a call through them lands in the receiver's override.
    Engine::InputAction& Move = Route("Move", &IPlayerActions::OnMove);
    Engine::InputAction& Look = Route("Look", &IPlayerActions::OnLook);
    // InputSystem reads this as a screen point and tests it against the joystick's area, to choose
    // which of the two deltas below turns the view.
    Engine::InputAction& Touch0 = Route("Touch0", &IPlayerActions::OnTouch0);
    Engine::InputAction& Touch0Delta = Route("Touch0Delta", &IPlayerActions::OnTouch0Delta);
    Engine::InputAction& Touch1Delta = Route("Touch1Delta", &IPlayerActions::OnTouch1Delta);
    Engine::InputAction& InteractStart = Route("InteractStart", &IPlayerActions::OnInteractStart);
    Engine::InputAction& InteractEnd = Route("InteractEnd", &IPlayerActions::OnInteractEnd);
    Engine::InputAction& Pointer = Route("Pointer", &IPlayerActions::OnPointer);
    Engine::InputAction& Inventory = Route("Inventory", &IPlayerActions::OnInventory);
    // The action's name in the map is a bare digit, which cannot be a C++ identifier, so field and
    // action names differ here.
    Engine::InputAction& Number1 = Route("1", &IPlayerActions::On_1);
    Engine::InputAction& Number2 = Route("2", &IPlayerActions::On_2);
    Engine::InputAction& Number3 = Route("3", &IPlayerActions::On_3);
    Engine::InputAction& Number4 = Route("4", &IPlayerActions::On_4);
    Engine::InputAction& Number5 = Route("5", &IPlayerActions::On_5);
    Engine::InputAction& Number6 = Route("6", &IPlayerActions::On_6);
    Engine::InputAction& Number7 = Route("7", &IPlayerActions::On_7);
    Engine::InputAction& Sit = Route("Sit", &IPlayerActions::OnSit);
    Engine::InputAction& Throw = Route("Throw", &IPlayerActions::OnThrow);
    Engine::InputAction& HintRequested = Route("HintRequested", &IPlayerActions::OnHintRequested);
    Engine::InputAction& Esc = Route("Esc", &IPlayerActions::OnEsc);
    Engine::InputAction& E = Route("E", &IPlayerActions::OnE);
    Engine::InputAction& Q = Route("Q", &IPlayerActions::OnQ);
};

} // namespace CodeBase::Input
