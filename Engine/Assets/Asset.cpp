/*
 * Turns data nodes into assets, asset keys or typed records, with AssetLibrary doing the loading
 * and TypeCatalog creating the records.
 */
#include "Engine/Assets/Asset.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/TypeCatalog.h"

namespace Engine {
namespace {

void ReadTypedFields(const DataNode& node, DataObject& object)
{
    Fields fields(node);
    fields.Take("type");
    object.Describe(fields);
    fields.Finish();
}

AssetPtr<Asset> LoadNamed(const DataNode& node, const ExpectedType& expected)
{
    const std::string& key = node.AsString();
    try {
        return AssetLibrary::Current().Load(key, expected);
    } catch (const DataError& error) {
        // Failing through the node ties the load error to the place that holds the key.
        node.Fail(error.what());
    }
}

} // namespace

void Asset::Read(const DataNode& node)
{
    ReadTypedFields(node, *this);
}

AssetPtr<Asset> ReadAsset(const DataNode& node, const ExpectedType& expected)
{
    return node.Raw().IsObject() ? AssetLibrary::Current().ReadInline(node, expected) : LoadNamed(node, expected);
}

std::string ReadAssetKey(const DataNode& node, const ExpectedType& expected)
{
    AssetLibrary& library = AssetLibrary::Current();
    const std::string& key = node.AsString();
    // An unknown key is loaded just to raise its error. Checking also loads known keys to test
    // their type, but skips those in progress, since assets may refer to each other by key without
    // needing each other loaded.
    if (!library.Contains(key) || (library.IsChecking() && !library.IsLoading(key)))
        LoadNamed(node, expected);
    return key;
}

std::unique_ptr<DataObject> ReadDataObject(const DataNode& node, const ExpectedType& expected)
{
    auto object = TypeCatalog::Current().CreateFor(node, expected);
    ReadTypedFields(node, *object);
    return object;
}

} // namespace Engine
