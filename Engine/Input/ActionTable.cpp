/*
 * Reads a JSON table into maps of actions, their bindings and the control schemes, then passes
 * every control that is written on to the actions. The constructor does all the reading and
 * gathers pointers to the actions of all maps in one flat list. Filtering, searching for bindings
 * and following controls work on that list. A faulty table throws before the subscription is made.
 */
#include "Engine/Input/ActionTable.h"

#include "Engine/Core/Value.h"
#include "Engine/Input/InputDevices.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

// A table may leave out any member that is empty or false.
std::string Text(const Value& record, std::string_view name)
{
    const Value* value = record.Find(name);
    return value ? value->AsString() : std::string();
}

bool Flag(const Value& record, std::string_view name)
{
    const Value* value = record.Find(name);
    return value && value->AsBool();
}

std::span<const Value> List(const Value& record, std::string_view name)
{
    const Value* value = record.Find(name);
    return value ? std::span(value->AsArray()) : std::span<const Value>();
}

void RefuseUnlessEmpty(const Value& record, std::string_view name)
{
    // Refused rather than ignored, because nothing here would apply the text and the input would
    // quietly behave differently from the table.
    if (const std::string text = Text(record, name); !text.empty())
        throw DataError(fmt::format("{} \"{}\" are not supported here", name, text));
}

InputAction::Type ReadType(std::string_view text)
{
    if (text == "Value")
        return InputAction::Type::Value;
    if (text == "Button")
        return InputAction::Type::Button;
    if (text == "PassThrough")
        return InputAction::Type::PassThrough;
    // An action without a type also ends up here, since Text returns an empty string for it.
    throw DataError(fmt::format("no action type \"{}\"", text));
}

InputAction::Trigger ReadTrigger(std::string_view interactions)
{
    // The text must match exactly; an action that names no interaction acts on the press.
    if (interactions.empty() || interactions == "Press" || interactions == "Press(behavior=0)")
        return InputAction::Trigger::Press;
    if (interactions == "Press(behavior=1)")
        return InputAction::Trigger::Release;
    if (interactions == "Press(behavior=2)")
        return InputAction::Trigger::PressAndRelease;
    throw DataError(fmt::format("no interaction \"{}\"", interactions));
}

void ReadActions(const Value& record, ActionMap& map)
{
    for (const Value& action : List(record, "actions")) {
        RefuseUnlessEmpty(action, "processors");
        map.Add({Text(action, "name"), ReadType(Text(action, "type")), ReadTrigger(Text(action, "interactions")),
                 Flag(action, "initialStateCheck")});
    }
}

void ReadBindings(const Value& record, ActionMap& map)
{
    // The composite that following parts belong to. It is replaced or cleared before another
    // binding is added, so the pointer is not used after that.
    InputBinding* composite = nullptr;
    for (const Value& binding : List(record, "bindings")) {
        RefuseUnlessEmpty(binding, "processors");
        RefuseUnlessEmpty(binding, "interactions");
        // Looked up for parts too: a part must name an existing action, although it is then added
        // to the composite and not to that action.
        InputAction& action = map.Action(Text(binding, "action"));
        const std::string path = Text(binding, "path");

        if (Flag(binding, "isComposite")) {
            composite = &action.AddBinding(InputBinding::Composite(path));
        } else if (!Flag(binding, "isPartOfComposite")) {
            // A plain binding closes the composite, so a part that comes after it is an error.
            composite = nullptr;
            action.AddBinding(InputBinding::Plain(path, Text(binding, "groups")));
        } else if (composite) {
            composite->AddPart(Text(binding, "name"), path, Text(binding, "groups"));
        } else {
            throw DataError(fmt::format("the part \"{}\" follows no composite", path));
        }
    }
}

ControlScheme ReadScheme(const Value& record)
{
    ControlScheme scheme{Text(record, "name"), Text(record, "bindingGroup")};
    for (const Value& device : List(record, "devices"))
        scheme.devices.push_back(Text(device, "devicePath"));
    return scheme;
}

} // namespace

ActionTable::ActionTable(std::string_view json, WhileFrozen whileFrozen) : _whileFrozen(whileFrozen)
{
    const Value table = Value::Parse(json);
    _name = Text(table, "name");
    for (const Value& record : List(table, "maps")) {
        // Both maps and actions sit in deques, which do not move their elements when they grow at
        // the end. The pointers gathered below therefore stay valid while more maps are read.
        ActionMap& map = _maps.emplace_back(Text(record, "name"));
        // Actions come before bindings, because each binding looks up its action by name and
        // throws if it is missing.
        ReadActions(record, map);
        ReadBindings(record, map);
        for (InputAction& action : map)
            _actions.push_back(&action);
    }
    for (const Value& record : List(table, "controlSchemes"))
        _schemes.push_back(ReadScheme(record));

    // Subscribed last, so that Follow does not meet a half-read table.
    InputDevices::Current().OnControlWritten.Subscribe(this, &ActionTable::Follow);
}

void ActionTable::Enable()
{
    std::ranges::for_each(_maps, &ActionMap::Enable);
}

void ActionTable::Disable()
{
    std::ranges::for_each(_maps, &ActionMap::Disable);
}

ActionMap& ActionTable::Map(std::string_view name)
{
    const auto map = std::ranges::find(_maps, name, &ActionMap::Name);
    if (map == _maps.end())
        throw DataError(fmt::format("the table \"{}\" has no map \"{}\"", _name, name));
    return *map;
}

InputAction* ActionTable::FindAction(std::string_view name)
{
    // "Player/Jump" splits at index 6 into the map "Player" and the action "Jump". Only the first
    // slash counts. Without one, the maps are searched in table order and the first action of that
    // name wins.
    const size_t slash = name.find('/');
    const bool namesMap = slash != std::string_view::npos;
    for (ActionMap& map : _maps) {
        if (namesMap && map.Name() != name.substr(0, slash))
            continue;
        if (InputAction* action = map.Find(namesMap ? name.substr(slash + 1) : name))
            return action;
    }
    return nullptr;
}

bool ActionTable::Contains(const InputAction& action) const
{
    // Compares addresses, so an action of the same name in another table is not contained.
    return std::ranges::count(_actions, &action) > 0;
}

std::vector<BoundAction> ActionTable::Bindings() const
{
    std::vector<BoundAction> bindings;
    for (InputAction* action : _actions) {
        for (const InputBinding& binding : action->Bindings())
            bindings.push_back({action, &binding});
    }
    return bindings;
}

std::optional<BoundAction> ActionTable::FindBinding(std::string_view path) const
{
    for (const BoundAction& bound : Bindings()) {
        if (bound.binding->Path() == path)
            return bound;
    }
    return std::nullopt;
}

int ActionTable::SchemeIndex(std::string_view name) const
{
    const auto scheme = std::ranges::find(_schemes, name, &ControlScheme::name);
    if (scheme == _schemes.end())
        throw DataError(fmt::format("the table \"{}\" has no control scheme \"{}\"", _name, name));
    return static_cast<int>(scheme - _schemes.begin());
}

void ActionTable::SetBindingMask(std::string group)
{
    // Replaces one half of the filter; the device list stays as it was, and both are applied again
    // together.
    _filter.group = std::move(group);
    ApplyFilter();
}

void ActionTable::SetDevices(std::vector<std::string> devices)
{
    _filter.devices = std::move(devices);
    ApplyFilter();
}

void ActionTable::ApplyFilter()
{
    for (InputAction* action : _actions)
        action->ApplyFilter(_filter);
}

void ActionTable::Follow(Control written)
{
    // Read once for the whole loop, so if an action freezes the game, the remaining actions still
    // treat this write alike.
    const bool takesPresses = _whileFrozen == WhileFrozen::KeepWorking || !InputDevices::Current().IsFrozen();
    // Following a control may lead to the destruction of this table. The loop tests the lifetime
    // before it touches _actions, which would be gone as well.
    const Lifetime life = Life();
    for (size_t i = 0; life.IsAlive() && i < _actions.size(); ++i)
        _actions[i]->Follow(written, takesPresses);
}

} // namespace Engine
