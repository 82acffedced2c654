#include "Engine/Assets/AssetFiles.h"

#include "Engine/Core/Value.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

namespace fs = std::filesystem;

namespace {

bool IsHidden(const fs::directory_entry& entry)
{
    return entry.path().filename().string().starts_with('.');
}

/// Links could lead out of the folder, and hidden files and backups are what editors leave behind.
bool IsAssetFile(const fs::directory_entry& entry)
{
    return !entry.is_symlink() && entry.is_regular_file() && entry.path().has_extension() && !IsHidden(entry) &&
           !entry.path().filename().string().ends_with('~');
}

auto FilesIn(const std::string& folder)
{
    std::error_code error;
    fs::recursive_directory_iterator entries(folder, error);
    if (error)
        throw DataError(fmt::format("cannot open the assets folder \"{}\": {}", folder, error.message()));

    std::map<std::string, AssetFiles::File, std::less<>> files;
    for (; entries != fs::recursive_directory_iterator(); ++entries) {
        const fs::directory_entry& entry = *entries;
        // A hidden folder is a tool's, such as version control's, and nothing in it is an asset.
        if (entry.is_directory() && IsHidden(entry))
            entries.disable_recursion_pending();
        if (!IsAssetFile(entry))
            continue;
        const fs::path& path = entry.path();
        const auto [listed, isNew] = files.emplace(path.lexically_relative(folder).replace_extension().generic_string(),
                                                   AssetFiles::File{path.string(), path.extension().string()});
        // Which of the two came first would differ from one disk to the next.
        if (!isNew)
            throw DataError(fmt::format("{} and {} have the same key", listed->second.path, path.string()));
    }
    return files;
}

} // namespace

std::string AssetFiles::File::Read() const
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw DataError("cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

AssetFiles::AssetFiles(const std::vector<std::string>& folders)
{
    for (const std::string& folder : folders)
        _files.merge(FilesIn(folder));
}

const AssetFiles::File* AssetFiles::Find(std::string_view key) const
{
    const auto found = _files.find(key);
    return found != _files.end() ? &found->second : nullptr;
}

std::string FindFolderNearProgram(const std::string& relativePath)
{
    std::error_code error;
    for (fs::path place = fs::read_symlink("/proc/self/exe", error); place.has_relative_path();) {
        place = place.parent_path();
        if (fs::is_directory(place / relativePath, error))
            return fs::proximate(place / relativePath, error).string();
    }
    return relativePath;
}

} // namespace Engine
