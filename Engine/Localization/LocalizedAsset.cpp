/*
 * Turns a table entry into an asset. Reading tries the assets of all languages if the report tries
 * rules, while LoadAs loads just the selected one.
 */
#include "Engine/Localization/LocalizedAsset.h"

#include "Engine/Localization/AssetTable.h"
#include "Engine/Localization/Tables.h"

namespace Engine {

void LocalizedAssetEntry::Read(const DataNode& node, const ExpectedType& expected)
{
    std::tie(_table, _key) = ReadEntryReference<AssetTable>(node);
    if (!node.Source().Report().TriesRules())
        return;
    try {
        // Neither pointer can be null here, because ReadEntryReference has refused a missing table
        // or entry.
        for (const std::string& asset : FindTable<AssetTable>(_table)->Find(_key)->All()) {
            if (!asset.empty())
                AssetLibrary::Current().Load(asset, expected);
        }
    } catch (const DataError& error) {
        node.Fail(error.what());
    }
}

AssetPtr<Asset> LocalizedAssetEntry::LoadAs(const ExpectedType& expected) const
{
    const auto table = FindTable<AssetTable>(_table);
    const Translations* assets = table ? table->Find(_key) : nullptr;
    if (!assets || assets->Selected().empty())
        return nullptr;
    return AssetLibrary::Current().Load(assets->Selected(), expected);
}

} // namespace Engine
