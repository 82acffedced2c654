#include "Engine/Platform/AtomicFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// An open file or folder whose every failure is an exception that names it.
class Descriptor {
public:
    Descriptor(fs::path path, int flags) : _path(std::move(path))
    {
        constexpr mode_t ReadAndWrite = 0666;
        _handle = Checked([&] { return open(_path.c_str(), flags | O_CLOEXEC, ReadAndWrite); });
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(_handle); }

    std::string ReadAll() const
    {
        std::string contents;
        std::array<char, 4096> block;
        while (const ssize_t size =
                   Checked([&] { return pread(_handle, block.data(), block.size(), off_t(contents.size())); }))
            contents.append(block.data(), size);
        return contents;
    }

    void WriteAll(std::string_view contents) const
    {
        while (!contents.empty())
            contents.remove_prefix(Checked([&] { return write(_handle, contents.data(), contents.size()); }));
    }

    void Sync() const
    {
        Checked([&] { return fsync(_handle); });
    }

    /// Held until the descriptor closes. Some file systems have no locks, and saving must work there too.
    void LockIfPossible() const { flock(_handle, LOCK_EX); }

private:
    template <class Call>
    std::invoke_result_t<Call> Checked(Call call) const
    {
        for (;;) {
            if (const auto result = call(); result >= 0)
                return result;
            if (errno != EINTR)
                throw std::system_error(errno, std::generic_category(), _path.string());
        }
    }

    fs::path _path;
    int _handle = -1;
};

/// A name beside `path` for the new text, on which nothing stands any more. Whatever a save that was cut short, or
/// anyone else, left there is removed by name, so a link is never followed; a folder is passed by, never emptied.
fs::path FreeTemporaryName(const fs::path& path)
{
    constexpr int NamesToTry = 10;
    for (int number = 1;; ++number) {
        const fs::path temporary = path.string() + (number == 1 ? ".tmp" : fmt::format(".tmp{}", number));
        if (unlink(temporary.c_str()) == 0 || errno == ENOENT)
            return temporary;
        if ((errno != EISDIR && errno != EPERM) || number == NamesToTry)
            throw std::system_error(errno, std::generic_category(), temporary.string());
    }
}

void WriteAndVerify(const Descriptor& file, const fs::path& path, std::string_view contents)
{
    file.WriteAll(contents);
    if (file.ReadAll() != contents)
        throw std::system_error(std::make_error_code(std::errc::io_error), path.string());
    file.Sync();
}

} // namespace

std::string ReadWholeFile(const fs::path& path)
{
    // Opening a pipe would wait for ever.
    if (!fs::is_regular_file(path))
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), path.string());
    return Descriptor(path, O_RDONLY).ReadAll();
}

void ReplaceFileAtomically(const fs::path& path, std::string_view contents)
{
    const fs::path folderPath = fs::absolute(path).parent_path();
    fs::create_directories(folderPath);
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    // Two copies of the game would otherwise write into the same temporary file.
    folder.LockIfPossible();

    const fs::path temporary = FreeTemporaryName(path);
    // Made here and now, or not at all: O_EXCL refuses a name that is taken again, even by a link to nowhere.
    const Descriptor file(temporary, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW);
    try {
        WriteAndVerify(file, temporary, contents);
        fs::rename(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    folder.Sync();
}

} // namespace Engine
