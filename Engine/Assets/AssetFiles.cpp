#include "Engine/Assets/AssetFiles.h"

#include "Engine/Core/Value.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

namespace fs = std::filesystem;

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
    for (const std::string& folder : folders) {
        std::error_code error;
        const fs::recursive_directory_iterator entries(folder, error);
        if (error)
            throw DataError(fmt::format("cannot open the assets folder \"{}\": {}", folder, error.message()));

        for (const fs::directory_entry& entry : entries) {
            if (entry.is_symlink() || !entry.is_regular_file() || !entry.path().has_extension())
                continue;
            _files.emplace(entry.path().lexically_relative(folder).replace_extension().generic_string(),
                           File{entry.path().string(), entry.path().extension().string()});
        }
    }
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
