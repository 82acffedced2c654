#pragma once

#include "Engine/Input/ActionMap.h"

namespace Engine {

/// A set of devices that the game can be played with, and the group that its bindings carry.
struct ControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices;
};

/// A binding and the action that it drives.
struct BoundAction {
    InputAction* action;
    const InputBinding* binding;
};

/// An input-actions table: maps of actions with their bindings, and control schemes. It starts disabled.
class ActionTable : public Owner {
public:
    /// What its buttons do while the game is frozen. Releases always arrive, so that nothing is left held.
    enum class WhileFrozen { IgnorePresses, KeepWorking };

    /// Throws a `DataError` for a faulty table.
    explicit ActionTable(std::string_view json, WhileFrozen whileFrozen = WhileFrozen::IgnorePresses);
    ActionTable(const ActionTable&) = delete;
    ActionTable& operator=(const ActionTable&) = delete;

    const std::string& Name() const { return _name; }

    void Enable();
    void Disable();

    /// Throws a `DataError` if there is no such map.
    ActionMap& Map(std::string_view name);
    /// Every action of every map, in table order.
    std::span<InputAction* const> Actions() const { return _actions; }
    /// `name` is "Action" or "Map/Action". Null if there is none.
    InputAction* FindAction(std::string_view name);
    bool Contains(const InputAction& action) const;

    /// Every binding of every action. A composite counts as one.
    std::vector<BoundAction> Bindings() const;
    /// The first binding of that path.
    std::optional<BoundAction> FindBinding(std::string_view path) const;

    std::span<const ControlScheme> Schemes() const { return _schemes; }
    /// Throws a `DataError` if there is no such scheme.
    int SchemeIndex(std::string_view name) const;

    /// Only the bindings of this group, and those of no group, stay in use. The empty mask uses all.
    void SetBindingMask(std::string group);
    const std::string& BindingMask() const { return _filter.group; }
    /// Only these kinds of device, such as "<Gamepad>", stay in use. The empty list uses all.
    void SetDevices(std::vector<std::string> devices);
    const std::vector<std::string>& Devices() const { return _filter.devices; }

private:
    void ApplyFilter();
    void Follow(Control written);

    std::string _name;
    WhileFrozen _whileFrozen;
    std::deque<ActionMap> _maps;
    std::vector<InputAction*> _actions;
    std::vector<ControlScheme> _schemes;
    BindingFilter _filter;
};

} // namespace Engine
