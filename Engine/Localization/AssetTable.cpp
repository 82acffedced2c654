/*
 * Loads a table that gives each key its translated asset names, checks that the asset library has
 * them, and looks them up by key.
 */
#include "Engine/Localization/AssetTable.h"

#include "Engine/Assets/AssetLibrary.h"

#include <fmt/format.h>

namespace Engine {

void AssetTable::Describe(Fields& fields)
{
    fields.Required("entries", entries);
}

void AssetTable::Check()
{
    // Gathered first and thrown as one error, so that all missing assets are named at once.
    std::vector<std::string> faults;
    for (const auto& [key, assets] : entries) {
        for (const std::string& asset : assets.All()) {
            // An empty name is let through as a translation without an asset.
            if (!asset.empty() && !AssetLibrary::Current().Contains(asset))
                faults.push_back(fmt::format("entries.{}: no asset \"{}\"", key, asset));
        }
    }
    if (!faults.empty())
        throw DataError(fmt::to_string(fmt::join(faults, "; ")));
}

const Translations* AssetTable::Find(std::string_view key) const
{
    const auto found = entries.find(key);
    // Points into entries, so it is good only as long as that entry stays.
    return found != entries.end() ? &found->second : nullptr;
}

} // namespace Engine
