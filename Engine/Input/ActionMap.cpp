/*
 * Switches the actions of one map together and finds them by name, with a null result from Find
 * and an exception from Action when there is none.
 */
#include "Engine/Input/ActionMap.h"

#include "Engine/Core/Value.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {

void ActionMap::Enable()
{
    std::ranges::for_each(_actions, &InputAction::Enable);
}

void ActionMap::Disable()
{
    std::ranges::for_each(_actions, &InputAction::Disable);
}

bool ActionMap::IsEnabled() const
{
    // False for a map without actions.
    return std::ranges::any_of(_actions, &InputAction::IsEnabled);
}

InputAction* ActionMap::Find(std::string_view name)
{
    // Of two actions with the same name, the first is found.
    const auto action = std::ranges::find(_actions, name, &InputAction::Name);
    return action != _actions.end() ? &*action : nullptr;
}

InputAction& ActionMap::Action(std::string_view name)
{
    if (InputAction* action = Find(name))
        return *action;
    throw DataError(fmt::format("the map \"{}\" has no action \"{}\"", _name, name));
}

} // namespace Engine
