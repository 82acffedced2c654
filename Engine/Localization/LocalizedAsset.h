#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {

/// An entry of an asset table, whatever the type of its assets.
class LocalizedAssetEntry {
public:
    LocalizedAssetEntry() = default;
    LocalizedAssetEntry(std::string table, std::string key) : _table(std::move(table)), _key(std::move(key)) {}

    bool IsEmpty() const { return _key.empty(); }
    explicit operator bool() const { return !IsEmpty(); }
    const std::string& Table() const { return _table; }
    const std::string& Key() const { return _key; }

    void Read(const DataNode& node, const ExpectedType& expected);

protected:
    AssetPtr<Asset> LoadAs(const ExpectedType& expected) const;

private:
    std::string _table;
    std::string _key;
};

/// An asset that differs by language. In data it is "Table/key".
template <class T>
class LocalizedAsset : public LocalizedAssetEntry {
public:
    using LocalizedAssetEntry::LocalizedAssetEntry;

    /// The selected language's asset, loaded at once. Null if there is no such table or entry, or it names no asset.
    AssetPtr<T> Load() const { return std::static_pointer_cast<T>(LoadAs(ExpectedType::Of<T>())); }
};

template <class T>
FieldKind KindOf(std::type_identity<LocalizedAsset<T>>)
{
    return FieldKind::Fitting<T>("localized {}: `\"Table/key\"` of an asset table");
}

template <class T>
void ReadField(const DataNode& node, LocalizedAsset<T>& asset)
{
    asset.Read(node, ExpectedType::Of<T>());
}

} // namespace Engine
