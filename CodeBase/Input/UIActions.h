/*
 * Pairs each action of the map "UI" with a method of `IUIActions`. Building a `UIActions` runs one
 * `Route` call per member, which ties the action of that name to its handler and yields the
 * reference that the member keeps. A new action needs a handler in the interface and a routed
 * member here.
 */
#pragma once

#include "CodeBase/Input/ActionSet.h"

namespace CodeBase::Input {

/// Hears the actions of the map "UI".
class IUIActions {
public:
    virtual ~IUIActions() = default;

    // The handlers have empty bodies and are not pure, so that a listener overrides just those it
    // cares about.
    virtual void OnNavigate(const Engine::InputAction&) {}
    virtual void OnSubmit(const Engine::InputAction&) {}
    virtual void OnCancel(const Engine::InputAction&) {}
    virtual void OnPoint(const Engine::InputAction&) {}
    virtual void OnClick(const Engine::InputAction&) {}
    virtual void OnScrollWheel(const Engine::InputAction&) {}
    virtual void OnMiddleClick(const Engine::InputAction&) {}
    virtual void OnRightClick(const Engine::InputAction&) {}
    virtual void OnTrackedDevicePosition(const Engine::InputAction&) {}
    virtual void OnTrackedDeviceOrientation(const Engine::InputAction&) {}
};

/// The actions of the map "UI", by name.
class UIActions : public ActionSet<IUIActions> {
public:
    explicit UIActions(Engine::ActionMap& map) : ActionSet(map) {}

    // These initialisers run after the `ActionSet` base has been built from the map, so `Route`
    // can be called here. The string must match the action's name in the table.
    Engine::InputAction& Navigate = Route("Navigate", &IUIActions::OnNavigate);
    Engine::InputAction& Submit = Route("Submit", &IUIActions::OnSubmit);
    Engine::InputAction& Cancel = Route("Cancel", &IUIActions::OnCancel);
    Engine::InputAction& Point = Route("Point", &IUIActions::OnPoint);
    Engine::InputAction& Click = Route("Click", &IUIActions::OnClick);
    Engine::InputAction& ScrollWheel = Route("ScrollWheel", &IUIActions::OnScrollWheel);
    Engine::InputAction& MiddleClick = Route("MiddleClick", &IUIActions::OnMiddleClick);
    Engine::InputAction& RightClick = Route("RightClick", &IUIActions::OnRightClick);
    Engine::InputAction& TrackedDevicePosition = Route("TrackedDevicePosition", &IUIActions::OnTrackedDevicePosition);
    Engine::InputAction& TrackedDeviceOrientation =
        Route("TrackedDeviceOrientation", &IUIActions::OnTrackedDeviceOrientation);
};

} // namespace CodeBase::Input
