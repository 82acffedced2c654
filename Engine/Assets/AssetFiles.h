#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {

/// The files of the asset folders, by key: a file's path within its folder, without the ending.
/// Keys are only ever looked up in this listing and never become paths, so data cannot reach anything else.
class AssetFiles {
public:
    struct File {
        std::string path;
        std::string extension;

        std::string Read() const;
    };

    /// Where several folders have a key, the first holds. Throws a `DataError` if a folder is missing.
    explicit AssetFiles(const std::vector<std::string>& folders);

    const File* Find(std::string_view key) const;
    const std::map<std::string, File, std::less<>>& All() const { return _files; }

private:
    std::map<std::string, File, std::less<>> _files;
};

/// The nearest folder of that relative path beside the running program or above it; the path itself if there is none.
std::string FindFolderNearProgram(const std::string& relativePath);

} // namespace Engine
