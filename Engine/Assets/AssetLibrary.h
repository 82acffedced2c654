#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AssetFiles.h"
#include "Engine/Core/Ambient.h"
#include "Engine/Core/Task.h"

namespace Engine {

class Project;

/// Loads assets by key and keeps them for the run. A load that fails throws a `DataError`.
class AssetLibrary : public Ambient<AssetLibrary> {
public:
    /// What a JSON file says, as far as it can be parsed.
    struct UnreadableFile {
        std::string fault;
        std::string text;
    };

    /// While `checking`, the rules that types declare are tried as well, and a "Project" that cannot be read leaves
    /// the defaults in place, for the check to report it with the other faults.
    AssetLibrary(const std::vector<std::string>& folders, bool checking);

    template <class T>
    AssetPtr<T> Load(std::string_view key)
    {
        return std::static_pointer_cast<T>(Load(key, ExpectedType::Of<T>()));
    }

    /// Completes on a later frame, also for an asset that is already loaded.
    template <class T>
    Task<AssetPtr<T>> LoadAsync(std::string key)
    {
        co_await NextFrame();
        co_return Load<T>(key);
    }

    AssetPtr<Asset> Load(std::string_view key, const ExpectedType& expected);
    AssetPtr<Asset> ReadInline(const DataNode& node, const ExpectedType& expected);

    bool Contains(std::string_view key);
    /// Every key in order, those inside bundles included.
    std::vector<std::string> Keys();
    /// The JSON files that cannot be parsed, by path.
    std::map<std::string, UnreadableFile> UnreadableFiles();
    bool IsLoading(std::string_view key) const;
    bool IsChecking() const { return _checking; }
    const Project& Settings() const { return *_project; }
    /// While checking, what is wrong with "Project", if it could not be read.
    const std::string& SettingsFault() const { return _settingsFault; }

private:
    std::string_view LongKey(std::string_view key) const;
    const Value& Document(const AssetFiles::File& file);
    /// The bundle's file and the asset's data in it, if the key names a member of a bundle.
    std::pair<const AssetFiles::File*, const Value*> FindInBundle(std::string_view key);
    AssetPtr<Asset> Read(std::string_view key);
    AssetPtr<Asset> ReadJson(std::string_view key, const AssetFiles::File& file, const Value& data, std::string path);
    AssetPtr<Asset> ReadBinary(std::string_view key, const AssetFiles::File& file);

    AssetFiles _files;
    bool _checking;
    std::map<std::string, Value, std::less<>> _bundles;
    std::map<std::string, AssetPtr<Asset>, std::less<>> _loaded;
    std::vector<std::string> _loading;
    AssetPtr<Project> _project;
    std::string _settingsFault;
};

} // namespace Engine
