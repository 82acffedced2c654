#include "Engine/Localization/AssetTable.h"

#include "Engine/Assets/AssetLibrary.h"

#include <fmt/core.h>

namespace Engine {

void AssetTable::Describe(Fields& fields)
{
    // Only a rule: looking for the assets would read the bundles of every language when the first line is spoken.
    fields.Required("entries", entries).Rule("entries", [this](const Fields::Complain& complain) {
        for (const auto& [key, assets] : entries) {
            for (const std::string& asset : assets.All()) {
                if (!asset.empty() && !AssetLibrary::Current().Contains(asset))
                    complain(fmt::format("{}: no asset \"{}\"", key, asset));
            }
        }
    });
}

const Translations* AssetTable::Find(std::string_view key) const
{
    const auto found = entries.find(key);
    return found != entries.end() ? &found->second : nullptr;
}

} // namespace Engine
