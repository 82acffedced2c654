#pragma once

#include "Engine/Assets/Fields.h"

#include <concepts>
#include <memory>
#include <typeinfo>

namespace Engine {

/// Something loaded by key and shared by its users. A run-time copy is a plain C++ copy.
class Asset : public DataObject {
public:
    /// Empty for an asset written inline.
    const std::string& Key() const { return _key; }
    /// The file it came from, for messages.
    const std::string& File() const { return _file; }

    /// Reads a JSON asset; by default, the fields that `Describe` declares.
    virtual void Read(const DataNode& node);
    /// Reads a picture or a sound. A `DataError` is reported with the file's name.
    virtual void ReadBytes(std::string /*bytes*/) {}
    /// After a successful read.
    virtual void OnLoaded() {}
    /// What `--check` does beyond loading, such as decoding all of a sound. Throws a `DataError`.
    virtual void Check() {}

private:
    friend class AssetLibrary;

    std::string _key;
    std::string _file;
};

/// A field of this type is loaded with its holder. In data it is a key, or the asset itself written inline.
template <class T>
using AssetPtr = std::shared_ptr<T>;

/// A field of this type names an asset that is loaded later, through the `AssetLibrary`.
template <class T>
struct AssetRef {
    std::string key;

    explicit operator bool() const { return !key.empty(); }
};

/// A C++ type that loaded data is expected to have.
struct ExpectedType {
    const std::type_info& type;
    bool (*accepts)(const DataObject&);

    template <class T>
    static ExpectedType Of()
    {
        return {typeid(T), [](const DataObject& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }
};

AssetPtr<Asset> ReadAsset(const DataNode& node, const ExpectedType& expected);
std::string ReadAssetKey(const DataNode& node, const ExpectedType& expected);
std::unique_ptr<DataObject> ReadDataObject(const DataNode& node, const ExpectedType& expected);

template <std::derived_from<Asset> T>
void ReadField(const DataNode& node, AssetPtr<T>& asset)
{
    asset = std::static_pointer_cast<T>(ReadAsset(node, ExpectedType::Of<T>()));
}

template <class T>
void ReadField(const DataNode& node, AssetRef<T>& reference)
{
    reference.key = ReadAssetKey(node, ExpectedType::Of<T>());
}

template <std::derived_from<Asset> T>
FieldKind KindOf(std::type_identity<AssetPtr<T>>)
{
    return FieldKind::Fitting<T>("{}: its key, or the asset written in place");
}

template <std::derived_from<Asset> T>
std::string ShownValue(const AssetPtr<T>& asset)
{
    return !asset ? "" : asset->Key().empty() ? "written in place" : fmt::format("`{}`", asset->Key());
}

template <class T>
FieldKind KindOf(std::type_identity<AssetRef<T>>)
{
    return FieldKind::Fitting<T>("key of {}");
}

template <class T>
std::string ShownValue(const AssetRef<T>& reference)
{
    return reference ? fmt::format("`{}`", reference.key) : "";
}

template <std::derived_from<DataObject> T>
FieldKind KindOf(std::type_identity<std::unique_ptr<T>>)
{
    return FieldKind::Fitting<T>("{}, named under \"type\"");
}

/// A record of one of several catalogued types, which names its own under "type".
template <std::derived_from<DataObject> T>
void ReadField(const DataNode& node, std::unique_ptr<T>& object)
{
    object.reset(static_cast<T*>(ReadDataObject(node, ExpectedType::Of<T>()).release()));
}

} // namespace Engine
