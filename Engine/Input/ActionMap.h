#pragma once

#include "Engine/Input/InputAction.h"

#include <deque>

namespace Engine {

/// Actions that are switched on and off together.
class ActionMap {
public:
    explicit ActionMap(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    void Enable();
    void Disable();
    /// Whether any of its actions is.
    bool IsEnabled() const;

    InputAction& Add(InputAction::Definition definition) { return _actions.emplace_back(std::move(definition)); }
    InputAction* Find(std::string_view name);
    /// Throws a `DataError` if there is no such action.
    InputAction& Action(std::string_view name);

    auto begin() { return _actions.begin(); }
    auto end() { return _actions.end(); }

private:
    std::string _name;
    std::deque<InputAction> _actions;
};

} // namespace Engine
