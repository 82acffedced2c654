// A profile on a disk that fills up or turns read-only in the middle of a game.
#include "CodeBase/Collectibles/ICollectibleSystem.h"
#include "Engine/Platform/AtomicFile.h"
#include "Tests/Support/Game.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace Tests {
namespace {

namespace fs = std::filesystem;
using Engine::ReadWholeFile;

// The child's exit status when it could not mount a disk, which makes the test skip. Zero means
// that the findings were delivered, one that they were not.
constexpr int CannotMount = 77;

enum class Fault { FullDisk, ReadOnly };

void WriteTo(const fs::path& path, std::string_view text)
{
    std::ofstream(path) << text;
}

/// A small memory disk of this process alone, mounted on `folder`; the rest of the system never sees it.
class OwnDisk {
public:
    explicit OwnDisk(fs::path folder) : _folder(std::move(folder)) {}

    /// In a child process, which may not be allowed to.
    bool Mount() const
    {
        // The ids are read before unshare, because a new user namespace has no mapping yet and
        // would report the overflow id instead.
        const uid_t user = geteuid();
        const gid_t group = getegid();
        // A new user namespace needs a process with a single thread, which a freshly forked child
        // is.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        // Without privileges outside, the kernel accepts a group map only after setgroups is
        // denied, so this comes before gid_map.
        WriteTo("/proc/self/setgroups", "deny");
        // Maps a single id: for user 1000 the line reads "0 1000 1", which makes that user root
        // inside the namespace.
        WriteTo("/proc/self/uid_map", fmt::format("0 {} 1", user));
        WriteTo("/proc/self/gid_map", fmt::format("0 {} 1", group));
        // The mounts copied from the parent are made private first, so that the memory disk does
        // not spread back to it.
        return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("profile", _folder.c_str(), "tmpfs", Flags, "size=256k") == 0;
    }

    void Break(Fault fault) const
    {
        if (fault == Fault::ReadOnly)
            Remount(MS_RDONLY);
        else
            Fill();
    }

    void Mend(Fault fault) const
    {
        if (fault == Fault::ReadOnly)
            Remount(0);
        else
            fs::remove(Filler());
    }

private:
    static constexpr unsigned long Flags = MS_NOSUID | MS_NODEV;

    fs::path Filler() const { return _folder / "filler"; }

    void Remount(unsigned long flags) const
    {
        // A remount replaces the flags, so those from Mount are repeated. Turning read-only fails
        // while a file there is open for writing; the exception then ends up in the findings.
        if (mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT | Flags | flags, nullptr) != 0)
            throw std::system_error(errno, std::generic_category(), "remount");
    }

    void Fill() const
    {
        std::ofstream filler(Filler(), std::ios::binary);
        const std::string block(4096, 'x');
        // Flushing each block brings out the error of a full disk at once, which ends the loop.
        // 256k hold at most 64 blocks of 4096 bytes. The filler stays until Mend removes it.
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }

    fs::path _folder;
};

/// What the child found wrong, one line each.
struct Findings {
    // Carries on after a failure, so that one run reports everything. Empty text means that all
    // held.
    void Expect(bool holds, std::string_view what)
    {
        if (!holds)
            text.append(what).append("\n");
    }
    std::string text;
};

/// Plays on a profile that breaks after the first pick-up, and is mended before the game ends.
std::string PlayThrough(const OwnDisk& disk, const fs::path& profile, Fault fault)
{
    Findings findings;
    const fs::path file = profile / "preferences.json";
    // The planted entry shows later whether a save keeps what was in the file before.
    WriteTo(file, R"({"Stranger":"kept"})");
    {
        Game game(R"([{"template": "Collectibles/Coin", "position": [0, 0, 2]},
            {"template": "Collectibles/Thimble", "position": [2, 0, 0]}])",
                  {.adjust = [&](Engine::Options& options) { options.profileFolder = profile; }});
        const auto& collectibles = game.Service<CodeBase::Collectibles::ICollectibleSystem>();
        game.player.Use("/Coin");
        game.RunFor(0.5f);
        const std::string saved = ReadWholeFile(file);
        findings.Expect(saved.find("Stranger") != std::string::npos && saved.find("[1]") != std::string::npos,
                        "the first pick-up was not saved: " + saved);

        disk.Break(fault);
        game.player.Use("/Thimble");
        game.RunFor(0.5f);
        const std::string errors = game.TakeErrors();
        findings.Expect(errors.find("was not saved") != std::string::npos, "the failure was not logged: " + errors);
        // A failed save must leave the earlier file whole, neither emptied nor half written.
        findings.Expect(ReadWholeFile(file) == saved, "the saved file changed: " + ReadWholeFile(file));
        findings.Expect(collectibles.HasCollectedItem(5), "the second pick-up was lost");
        findings.Expect(game.HasControl() && game.player.WalkTo(Engine::Vec3(-1, 0, 0)), "play does not go on");

        // Has to happen while the game still lives: it is destroyed at the closing brace, and the
        // checks below expect both pick-ups on the disk after that.
        disk.Mend(fault);
    }
    const std::string last = ReadWholeFile(file);
    findings.Expect(last.find("Stranger") != std::string::npos && last.find("[1,5]") != std::string::npos,
                    "the end of the run did not save both pick-ups: " + last);
    // Only preferences.json may remain; the filler or a half-finished save would make it two.
    findings.Expect(std::distance(fs::directory_iterator(profile), {}) == 1, "files were left behind");
    return findings.text;
}

class ProfileFaults : public testing::TestWithParam<Fault> {};

// The game runs in a forked child, so that the mount and its namespaces vanish with that process.
// The child's own test results never reach the parent, hence its findings travel through a pipe as
// text and the parent judges them.
TEST_P(ProfileFaults, LoseNothingSavedAreLoggedAndPlayGoesOn)
{
    const TemporaryFolder folder;
    const fs::path profile = fs::path(folder.Path()) / "profile";
    fs::create_directory(profile);
    int report[2];
    ASSERT_EQ(pipe(report), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        const OwnDisk disk(profile);
        if (!disk.Mount())
            _exit(CannotMount);
        std::string findings;
        try {
            findings = PlayThrough(disk, profile, GetParam());
        } catch (const std::exception& error) {
            findings = error.what();
        }
        // Checks that failed in the child are recorded only in its own copy of the test framework,
        // so they are passed on here.
        if (testing::Test::HasFailure())
            findings += "the game's process failed a check, as printed above\n";
        const bool written = write(report[1], findings.data(), findings.size()) == ssize_t(findings.size());
        // Leaves without running destructors, so the temporary folder is removed by the parent
        // alone.
        _exit(written ? 0 : 1);
    }
    // While the parent held a writing end itself, the reading below would never come to an end.
    close(report[1]);
    std::string findings;
    char block[4096];
    for (ssize_t size; (size = read(report[0], block, sizeof block)) > 0;)
        findings.append(block, size);
    close(report[0]);
    int status = 0;
    // Comes after the reading, because a child with a long report would block on a full pipe and
    // never exit.
    waitpid(child, &status, 0);

    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotMount)
        GTEST_SKIP() << "this system lets no process mount a memory disk of its own";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game died, status " << status;
    EXPECT_EQ(findings, "");
}

INSTANTIATE_TEST_SUITE_P(, ProfileFaults, testing::Values(Fault::FullDisk, Fault::ReadOnly),
                         [](const auto& info) { return info.param == Fault::FullDisk ? "FullDisk" : "ReadOnly"; });

} // namespace
} // namespace Tests
