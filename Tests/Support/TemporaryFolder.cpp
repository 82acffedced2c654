/*
 * Makes a uniquely named folder below the system's temporary directory, reads and writes files in
 * it by relative path, and deletes the tree at the end.
 */
#include "Tests/Support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Tests {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : _path((fs::temp_directory_path() / "tiptoe-XXXXXX").string())
{
    // mkdtemp replaces the X's in place, so from here on the path holds the real name.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, remove_all reports a failure without throwing from the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::string& file, const std::string& text) const
{
    const fs::path path = fs::path(_path) / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string TemporaryFolder::Read(const std::string& file) const
{
    std::ostringstream text;
    text << std::ifstream(fs::path(_path) / file, std::ios::binary).rdbuf();
    return text.str();
}

} // namespace Tests
