/*
 * Finds assets by key, builds them from JSON files, bundle members or binary files, and keeps each
 * loaded one for later requests. Load turns a short key into its long form, looks in _loaded, and
 * otherwise calls Read, which picks ReadJson or ReadBinary. Reading an asset can call Load again
 * for the assets it needs, so _loading holds the chain in progress. The constructor loads
 * "Project" first, because its settings supply the short keys.
 */
#include "Engine/Assets/AssetLibrary.h"

#include "Engine/Assets/Project.h"
#include "Engine/Assets/TypeCatalog.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

// Limits the loads in progress at once, so a long chain of needs ends in an error that lists it
// rather than in ever deeper recursion.
constexpr std::size_t LongestChainOfLoads = 32;
constexpr std::string_view Json = ".json";

template <class Read>
auto NamingFile(const AssetFiles::File& file, Read read)
{
    try {
        return read();
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", file.path, error.what()));
    }
}

Value Parse(const AssetFiles::File& file)
{
    return NamingFile(file, [&file] { return Value::Parse(file.Read()); });
}

/// The assets of a bundle; null for any other document.
const Value* BundledAssets(const Value& document)
{
    const Value* type = document.Find("type");
    const Value* assets = document.Find("assets");
    const bool isBundle = type && type->IsString() && type->AsString() == "Bundle";
    return isBundle && assets && assets->IsObject() ? assets : nullptr;
}

// The cast is unchecked, so the object must be an Asset or null. Null passes through, and
// ReadBinary tests for it.
AssetPtr<Asset> AsAsset(std::unique_ptr<DataObject> object)
{
    return AssetPtr<Asset>(static_cast<Asset*>(object.release()));
}

} // namespace

AssetLibrary::AssetLibrary(const std::vector<std::string>& folders, bool checking)
    : _files(folders), _checking(checking)
{
    TypeCatalog::Current().Add<Project>();
    try {
        // Loaded as a plain Asset so that a wrong type gets the message below, with the file's
        // name. LongKey leaves keys unchanged until _project is set.
        const AssetPtr<Asset> project = Load<Asset>("Project");
        _project = std::dynamic_pointer_cast<Project>(project);
        if (!_project)
            throw DataError(fmt::format("{}: type: must be \"Project\"", project->File()));
    } catch (const DataError& error) {
        if (!_checking)
            throw;
        _settingsFault = error.what();
        // Settings dereferences _project, so it must not stay null when checking goes on after a
        // fault.
        _project = std::make_shared<Project>();
    }
}

AssetPtr<Asset> AssetLibrary::Load(std::string_view key, const ExpectedType& expected)
{
    key = LongKey(key);
    auto found = _loaded.find(key);
    if (found == _loaded.end()) {
        if (IsLoading(key) || _loading.size() == LongestChainOfLoads)
            throw DataError(
                fmt::format("assets need each other without end: {} > {}", fmt::join(_loading, " > "), key));

        struct Finally {
            std::vector<std::string>& loading;
            // Runs also when Read throws. A key left behind would make the next attempt look like
            // a circular need.
            ~Finally() { loading.pop_back(); }
        };
        _loading.emplace_back(key);
        const Finally finally{_loading};
        // Stored only after a successful read, so a failed key is read afresh when next asked for.
        found = _loaded.emplace(key, Read(key)).first;
    }

    const Asset& asset = *found->second;
    // Tested for cached assets too, since one key may be requested as different types. The typed
    // Load relies on this for its static cast.
    if (!expected.accepts(asset)) {
        throw DataError(
            fmt::format("expected {}, but \"{}\" is {}", TypeName(expected.type), key, TypeName(typeid(asset))));
    }
    return found->second;
}

AssetPtr<Asset> AssetLibrary::ReadInline(const DataNode& node, const ExpectedType& expected)
{
    const auto asset = AsAsset(TypeCatalog::Current().CreateFor(node, expected));
    asset->_file = node.Source().File();
    const std::size_t faultsBefore = node.Source().Report().FaultsSeen();
    asset->Read(node);
    // The report is shared with the holder and may already contain its faults, so only an increase
    // counts: 2 before and 2 after still runs OnLoaded, 3 after does not.
    if (node.Source().Report().FaultsSeen() == faultsBefore)
        asset->OnLoaded();
    return asset;
}

bool AssetLibrary::Contains(std::string_view key)
{
    key = LongKey(key);
    // Looking into a bundle may parse its file, so this can throw a DataError when that file is
    // malformed.
    return _files.Find(key) || FindInBundle(key).second;
}

std::vector<std::string> AssetLibrary::Keys()
{
    std::vector<std::string> keys;
    for (const auto& [key, file] : _files.All()) {
        const Value* bundled = nullptr;
        try {
            bundled = file.extension == Json ? BundledAssets(Document(file)) : nullptr;
        } catch (const DataError&) {
            // Listed like any other file; loading it tells what is wrong.
        }
        if (!bundled) {
            keys.push_back(key);
            continue;
        }
        // A bundle is listed by its members, not by itself: file key "ui" with a member "button"
        // gives "ui/button".
        for (const Value::Member& member : bundled->AsObject())
            keys.push_back(key + '/' + member.name);
    }
    return keys;
}

std::map<std::string, AssetLibrary::UnreadableFile> AssetLibrary::UnreadableFiles()
{
    std::map<std::string, UnreadableFile> unreadable;
    for (const auto& [key, file] : _files.All()) {
        if (file.extension != Json || _bundles.contains(file.path))
            continue;
        std::string text;
        try {
            text = file.Read();
            // Keeps the parsed document, so Document need not parse it again and a later call
            // skips this file. If Read itself throws, the text reported is empty.
            _bundles.emplace(file.path, Value::Parse(text));
        } catch (const DataError& error) {
            unreadable.emplace(file.path, UnreadableFile{fmt::format("{}: {}", file.path, error.what()), text});
        }
    }
    return unreadable;
}

bool AssetLibrary::IsLoading(std::string_view key) const
{
    return std::ranges::find(_loading, LongKey(key)) != _loading.end();
}

// The result views either the project's key table or the caller's own text, so it must not outlive
// the latter. _loading and _loaded hold long keys, which is why lookups translate first.
std::string_view AssetLibrary::LongKey(std::string_view key) const
{
    if (!_project)
        return key;
    const auto found = _project->keys.find(key);
    return found != _project->keys.end() ? found->second : key;
}

const Value& AssetLibrary::Document(const AssetFiles::File& file)
{
    // Entries are not removed, so the pointers that BundledAssets and FindInBundle return into a
    // document stay valid.
    auto found = _bundles.find(file.path);
    if (found == _bundles.end())
        found = _bundles.emplace(file.path, Parse(file)).first;
    return found->second;
}

std::pair<const AssetFiles::File*, const Value*> AssetLibrary::FindInBundle(std::string_view key)
{
    // Splits at the last slash: "ui/icons/close" means member "close" of the file "ui/icons". The
    // file may be returned without data, so callers test the second value.
    const auto slash = key.rfind('/');
    const AssetFiles::File* file = slash != std::string_view::npos ? _files.Find(key.substr(0, slash)) : nullptr;
    const Value* bundled = file && file->extension == Json ? BundledAssets(Document(*file)) : nullptr;
    return {file, bundled ? bundled->Find(key.substr(slash + 1)) : nullptr};
}

AssetPtr<Asset> AssetLibrary::Read(std::string_view key)
{
    // A file with exactly this key comes before a bundle member of the same name.
    if (const AssetFiles::File* file = _files.Find(key))
        return file->extension == Json ? ReadJson(key, *file, Parse(*file), {}) : ReadBinary(key, *file);
    if (const auto [file, data] = FindInBundle(key); data)
        return ReadJson(key, *file, *data, std::string(key.substr(key.rfind('/') + 1)));
    throw DataError(fmt::format("no asset \"{}\"", key));
}

AssetPtr<Asset> AssetLibrary::ReadJson(std::string_view key, const AssetFiles::File& file, const Value& data,
                                       std::string path)
{
    DataReport report(_checking);
    const DataSource source(file.path, report);
    const DataNode node(data, source, std::move(path));

    const auto asset = AsAsset(TypeCatalog::Current().CreateFor(node, ExpectedType::Of<Asset>()));
    asset->_key = key;
    asset->_file = file.path;
    asset->Read(node);
    // Faults gathered while reading are thrown here, before OnLoaded can run on a partly read
    // asset.
    report.ThrowIfFaulty();
    NamingFile(file, [&asset] { asset->OnLoaded(); });
    report.Conclude();
    return asset;
}

AssetPtr<Asset> AssetLibrary::ReadBinary(std::string_view key, const AssetFiles::File& file)
{
    return NamingFile(file, [&] {
        // The file's extension, dot included, chooses the type. The whole load runs inside
        // NamingFile, so a DataError from any step gains the file's path.
        const auto asset = AsAsset(TypeCatalog::Current().Create(file.extension));
        if (!asset)
            throw DataError("no asset is kept in this kind of file");
        asset->_key = key;
        asset->_file = file.path;
        asset->ReadBytes(file.Read());
        asset->OnLoaded();
        return asset;
    });
}

} // namespace Engine
