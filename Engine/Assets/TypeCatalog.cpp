/*
 * Makes objects from the names that data gives, through a map from each name to a factory.
 * CreateFor picks the name, lets Create look it up, and then checks that the object suits the
 * place it is meant for.
 */
#include "Engine/Assets/TypeCatalog.h"

#include <fmt/core.h>

namespace Engine {

std::unique_ptr<DataObject> TypeCatalog::Create(std::string_view name) const
{
    const auto found = _factories.find(name);
    return found != _factories.end() ? found->second() : nullptr;
}

std::unique_ptr<DataObject> TypeCatalog::CreateFor(const DataNode& node, const ExpectedType& expected) const
{
    const auto named = node.Find("type");
    const std::string name = named ? named->AsString() : TypeName(expected.type);
    // File endings share the map with class names, so a leading dot is refused as a type. An
    // expected type that is not in the catalog itself leaves "type" mandatory.
    auto object = name.starts_with('.') ? nullptr : Create(name);
    if (!object)
        node.Fail(named ? fmt::format("unknown type \"{}\"", name) : "needs a \"type\"");
    if (!expected.accepts(*object))
        node.Fail(fmt::format("expected {}, found {}", TypeName(expected.type), name));
    return object;
}

std::vector<std::string> TypeCatalog::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, factory] : _factories)
        names.push_back(name);
    return names;
}

void TypeCatalog::Insert(std::string name, Factory factory)
{
    // A name that is taken keeps its first factory, and emplace reports false.
    if (!_factories.emplace(name, factory).second)
        throw std::logic_error(fmt::format("two types are called \"{}\"", name));
}

} // namespace Engine
