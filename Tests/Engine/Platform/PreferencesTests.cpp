/*
 * Checks that preferences survive damaged files, occupied names, a full disk and a killed process.
 * Each test writes a file into a temporary profile folder, lets a Preferences object load, change
 * and flush it, then looks at the files on disk and at the logged levels. Changes live in memory
 * until a flush or the end of the object, so the scopes in the tests decide when a save happens.
 */
#include "Engine/Core/Log.h"
#include "Engine/Platform/AtomicFile.h"
#include "Engine/Platform/Preferences.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The order of the members matters: the file path is built from the profile, which is built from
// the folder. The logger gathers levels from Warning up, so an empty list means that nothing went
// wrong.
class PreferencesFile : public testing::Test {
protected:
    void Write(std::string_view contents) const { std::ofstream(file) << contents; }

    Tests::TemporaryFolder folder;
    fs::path profile = folder.Path();
    fs::path file = profile / "preferences.json";
    std::vector<LogLevel> logged;
    Logger logger{LogLevel::Warning, [this](LogLevel level, std::string_view) { logged.push_back(level); }};
};

/// While it lives, writing a file fails part of the way through, as on a full disk.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // The soft limit of 8 bytes is less than the 11 of {"Act":"2"}. The hard limit stays as it
        // was, because an ordinary process could not raise it again.
        const rlimit tiny{8, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk()
    {
        // The limit goes first, so that no write can raise the signal once its old handler is
        // back.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    // Runs before the constructor's body, so the signal is already ignored when the limit drops. A
    // write past the limit then returns an error instead of ending the process.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(PreferencesFile, KeepsChangesAndKeysItDoesNotKnow)
{
    Write(R"({"Stranger":"kept","Odd":[1],"Act":"1"})");
    Preferences preferences(profile);
    EXPECT_EQ(preferences.Get("Act"), "1");
    // A value that is not a string is read as its JSON text, yet the next save writes it back as
    // the array it was.
    EXPECT_EQ(preferences.Get("Odd"), "[1]");
    EXPECT_EQ(preferences.Get("Missing"), "");

    preferences.Set("Act", "\"zwölf\"");
    preferences.Flush();
    EXPECT_EQ(ReadWholeFile(file), R"({"Stranger":"kept","Odd":[1],"Act":"\"zwölf\""})");

    // With the file gone, any write would show. Setting a value equal to the stored one must not
    // cause one.
    fs::remove(file);
    preferences.Set("Stranger", "kept");
    preferences.Flush();
    EXPECT_FALSE(fs::exists(file)) << "nothing changed, so nothing is written";

    preferences.Clear();
    preferences.Flush();
    EXPECT_EQ(ReadWholeFile(file), "{}");
    EXPECT_TRUE(logged.empty());
}

TEST_F(PreferencesFile, GarbageIsSetAsideAndNeverOverwritten)
{
    // An empty file counts as garbage, and so does valid JSON that is not an object. The long run
    // of brackets would nest 100,000 levels deep.
    const std::pair<std::string, const char*> cases[] = {{R"({"Act":"1)", ".broken"},
                                                         {"", ".broken2"},
                                                         {"[1]", ".broken3"},
                                                         {"\xff\xfe", ".broken4"},
                                                         {std::string(100'000, '['), ".broken5"}};
    for (const auto& [garbage, ending] : cases) {
        Write(garbage);
        Preferences preferences(profile);
        EXPECT_EQ(preferences.Get("Act"), "");
        preferences.Set("Act", "2");
        preferences.Flush();
        EXPECT_EQ(ReadWholeFile(file), R"({"Act":"2"})");
    }
    // Checked after all rounds, since a later round could have overwritten a file set aside by an
    // earlier one.
    for (const auto& [garbage, ending] : cases)
        EXPECT_EQ(ReadWholeFile(file.string() + ending), garbage);
    EXPECT_EQ(logged, std::vector(std::size(cases), LogLevel::Warning));
}

TEST_F(PreferencesFile, ASaveWritesOnlyAFileOfItsOwnWhateverHoldsTheTemporaryName)
{
    const fs::path temporary = file.string() + ".tmp";
    const fs::path other = profile / "other.txt";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a link to a file", [&] { fs::create_symlink(other, temporary); }},
        {"a link to nowhere", [&] { fs::create_symlink(profile / "nowhere", temporary); }},
        {"a second name of a file", [&] { fs::create_hard_link(other, temporary); }},
        {"a file left by a save that was cut short", [&] { std::ofstream(temporary) << R"({"Act":)"; }},
        // Last, for the check after the loop.
        {"a folder", [&] { fs::create_directories(temporary / "inside"); }},
    };
    for (const auto& [what, make] : cases) {
        // Removes a link itself and not its target, so this is fine for each kind of leftover.
        fs::remove_all(temporary);
        fs::remove(file);
        fs::remove(profile / "nowhere");
        // Written before make(), since the hard link needs an existing file and shares its
        // contents from then on.
        std::ofstream(other) << "not the preferences";
        Write(R"({"Act":"1"})");
        make();

        Preferences preferences(profile);
        preferences.Set("Act", "2");
        preferences.Flush();
        EXPECT_EQ(ReadWholeFile(file), R"({"Act":"2"})") << what;
        // symlink_status does not follow links, so a link moved into the place of the preferences
        // would be noticed.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << what;
        EXPECT_EQ(ReadWholeFile(other), "not the preferences") << what;
        EXPECT_FALSE(fs::exists(profile / "nowhere")) << what;
    }
    EXPECT_TRUE(fs::is_directory(temporary / "inside")) << "a folder is passed by, never emptied";
    // The three are the preferences, other.txt and the folder that holds the temporary name.
    EXPECT_EQ(std::distance(fs::directory_iterator(profile), {}), 3) << "a temporary file was left";
    EXPECT_TRUE(logged.empty());
}

TEST_F(PreferencesFile, FullDiskKeepsTheOldFileAndTheValueIsSavedLater)
{
    Write(R"({"Act":"1"})");
    {
        Preferences preferences(profile);
        {
            const FullDisk fullDisk;
            preferences.Set("Act", "2");
            preferences.Flush();
            // A second failure in a row is not logged again, as the single Error below shows.
            preferences.Flush();
        }
        EXPECT_EQ(logged, std::vector{LogLevel::Error});
        EXPECT_EQ(preferences.Get("Act"), "2");
        EXPECT_EQ(ReadWholeFile(file), R"({"Act":"1"})");
        EXPECT_EQ(std::distance(fs::directory_iterator(profile), {}), 1);
    }
    // No flush follows the end of the full disk, so this value was saved when the object above was
    // destroyed.
    EXPECT_EQ(Preferences(profile).Get("Act"), "2");
}

TEST_F(PreferencesFile, ProfileIsCreatedAndOneThatCannotBeIsOnlyLogged)
{
    const auto saveIn = [](const fs::path& folder) {
        Preferences preferences(folder);
        preferences.Set("Act", "2");
        preferences.Flush();
        return preferences.Get("Act");
    };
    EXPECT_EQ(saveIn(profile / "new/deep"), "2");
    EXPECT_TRUE(fs::exists(profile / "new/deep/preferences.json"));
    EXPECT_EQ(logger.ErrorCount(), 0);

    Write("a file where a folder should be");
    // The profile path names a plain file, so no folder can be made there. The value still has to
    // be readable from memory.
    EXPECT_EQ(saveIn(file), "2");
    EXPECT_GT(logger.ErrorCount(), 0);
}

// 25 kills. `--gtest_repeat=20 --gtest_shuffle` makes it 500, at different moments.
TEST_F(PreferencesFile, KillWhileSavingLeavesTheOldFileOrTheNew)
{
    constexpr int Kills = 25;
    // The letter depends on the round, for example 'b' for round 27, so a file that mixes two
    // saves would not match its own round number.
    const auto payload = [](int round) { return std::string(50'000, static_cast<char>('a' + round % 26)); };
    const auto saveNextRound = [&](Preferences& preferences) {
        const int round = std::stoi(preferences.Get("Round")) + 1;
        preferences.Set("Round", std::to_string(round));
        preferences.Set("Payload", payload(round));
        preferences.Flush();
        return round;
    };

    Write(R"({"Round":"0"})");
    std::mt19937 random(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1);
    for (int attempt = 0; attempt < Kills; ++attempt) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            Preferences preferences(profile);
            // The child never leaves this loop normally, and _exit skips the destructors, which
            // would otherwise remove the folder the parent still uses.
            for (;;) {
                const int round = saveNextRound(preferences);
                if (write(reports[1], &round, sizeof round) < 0)
                    _exit(1);
            }
        }
        // As long as the parent held this end open, reading would never reach the end of the pipe
        // after the child's death.
        close(reports[1]);
        int lastSaved = 0;
        const auto readReport = [&] { return read(reports[0], &lastSaved, sizeof lastSaved) > 0; };
        // Waits for one finished save, so the kill falls into a running series and not before it.
        EXPECT_TRUE(readReport());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // Drains the pipe, so that lastSaved holds the last round reported. At the end of the
        // pipe, read leaves the variable alone.
        while (readReport()) {
        }
        close(reports[0]);

        const Preferences preferences(profile);
        ASSERT_TRUE(logged.empty()) << "the file was damaged";
        const int round = std::stoi(preferences.Get("Round"));
        // The kill can come after a save is complete but before its report, which leaves the file
        // one round ahead.
        EXPECT_TRUE(round == lastSaved || round == lastSaved + 1);
        EXPECT_TRUE(preferences.Get("Payload") == payload(round));
    }
}

} // namespace
} // namespace Engine
