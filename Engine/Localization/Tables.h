#pragma once

#include "Engine/Assets/AssetLibrary.h"

namespace Engine {

/// The string or asset table of that name, or null if the game has none.
template <class Table>
AssetPtr<Table> FindTable(std::string_view name)
{
    const std::string key = "Strings/" + std::string(name);
    AssetLibrary& assets = AssetLibrary::Current();
    return assets.Contains(key) ? assets.Load<Table>(key) : nullptr;
}

/// Reads "Table/key" into the table's name and the key. Refuses an entry that does not exist.
template <class Table>
std::pair<std::string, std::string> ReadEntryReference(const DataNode& node)
{
    const std::string& text = node.AsString();
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos)
        node.Fail("expected \"Table/key\", but found \"" + text + '"');

    const std::string name = text.substr(0, slash);
    const std::string key = text.substr(slash + 1);
    AssetPtr<Table> table;
    try {
        table = FindTable<Table>(name);
    } catch (const DataError& error) {
        node.Fail(error.what());
    }
    if (!table)
        node.Fail("no table \"" + name + '"');
    if (!table->Find(key))
        node.Fail("the table \"" + name + "\" has no entry \"" + key + '"');
    return {name, key};
}

} // namespace Engine
