/*
 * Wraps one action table and forwards enabling, binding masks, devices and lookups to it, while
 * `Player` and `UI` give typed access to two of its maps. Both sets are built from the same
 * `asset`, so what is set here concerns the table and not a single map. The named schemes go
 * through `Scheme`, which looks up an index by name and then reads the table's list.
 */
#pragma once

#include "CodeBase/Input/PlayerActions.h"
#include "CodeBase/Input/UIActions.h"
#include "Engine/Input/ActionTable.h"

namespace CodeBase::Input {

/// The input-actions table "PlayerInput" with its maps, actions and control schemes by name. It starts disabled.
class PlayerInput {
public:
    /// Throws if the table lacks a map or an action that the code names.
    PlayerInput();

    void Enable() { asset.Enable(); }
    void Disable() { asset.Disable(); }

    const std::string& BindingMask() const { return asset.BindingMask(); }
    void SetBindingMask(std::string group) { asset.SetBindingMask(std::move(group)); }
    const std::vector<std::string>& Devices() const { return asset.Devices(); }
    void SetDevices(std::vector<std::string> devices) { asset.SetDevices(std::move(devices)); }

    bool Contains(const Engine::InputAction& action) const { return asset.Contains(action); }
    Engine::InputAction* FindAction(std::string_view name) { return asset.FindAction(name); }
    // With `end`, lets a range-based for loop walk the table's actions.
    auto begin() const { return asset.Actions().begin(); }
    auto end() const { return asset.Actions().end(); }

    std::vector<Engine::BoundAction> Bindings() const { return asset.Bindings(); }
    std::optional<Engine::BoundAction> FindBinding(std::string_view path) const { return asset.FindBinding(path); }

    std::span<const Engine::ControlScheme> ControlSchemes() const { return asset.Schemes(); }
    const Engine::ControlScheme& KeyboardMouseScheme() const { return Scheme("Keyboard&Mouse"); }
    const Engine::ControlScheme& GamepadScheme() const { return Scheme("Gamepad"); }
    const Engine::ControlScheme& TouchScheme() const { return Scheme("Touch"); }
    const Engine::ControlScheme& JoystickScheme() const { return Scheme("Joystick"); }
    const Engine::ControlScheme& XRScheme() const { return Scheme("XR"); }

    // Must stay declared before `Player` and `UI`: members are built in this order, and both need
    // a map from a finished `asset`.
    Engine::ActionTable asset;
    PlayerActions Player;
    UIActions UI;

private:
    const Engine::ControlScheme& Scheme(std::string_view name) const;
};

} // namespace CodeBase::Input
