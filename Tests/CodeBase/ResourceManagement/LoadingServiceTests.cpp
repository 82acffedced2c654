/*
 * Loads units that finish at different moments and checks what LoadingService logs, in which order
 * and with which times. First and Second hold up the clock at chosen points, so the times show
 * that all units share one stopwatch. Broken throws in mid-load to show that a failure is logged
 * and still reaches the caller through the task.
 */
#include "CodeBase/ResourceManagement/Loading/LoadingService.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace Tests {
namespace {

using CodeBase::ResourceManagement::ILoadUnit;
using CodeBase::ResourceManagement::LoadingService;
using testing::ElementsAre;
using testing::MatchesRegex;

constexpr auto Pause = std::chrono::milliseconds(250);

/// Keeps the clock busy before its first wait.
struct First : Engine::Owner, ILoadUnit {
    Engine::Task<> Load() override
    {
        // Sleeps before the first wait, thus inside the call that starts the load and before the
        // next unit begins.
        std::this_thread::sleep_for(Pause);
        co_await Engine::NextFrame();
    }
};

struct Instant : Engine::Owner, ILoadUnit {
    Engine::Task<> Load() override { co_return; }
};

/// Ends after the first, and keeps the clock busy before it ends.
struct Second : Engine::Owner, ILoadUnit {
    Engine::Task<> Load() override
    {
        co_await Engine::Frames(2);
        std::this_thread::sleep_for(Pause);
    }
};

struct Broken : Engine::Owner, ILoadUnit {
    Engine::Task<> Load() override
    {
        co_await Engine::NextFrame();
        throw Engine::DataError("the shelf is empty");
    }
};

// Takes what follows the last space, such as "12ms"; stoi stops at the first letter and gives 12.
int Milliseconds(const std::string& line)
{
    return std::stoi(line.substr(line.rfind(' ') + 1));
}

TEST(LoadingService, LogsEachUnitOnOneSharedStopwatchAndPassesFailuresOn)
{
    Stage stage("[]");
    // The stage may log lines of its own while it starts, so only those after this count are
    // compared.
    const std::size_t before = stage.LogLines().size();
    LoadingService loading;
    First first;
    Instant instant;
    Second second;
    for (ILoadUnit* unit : std::initializer_list<ILoadUnit*>{&first, &instant, &second})
        loading.Load(*unit);
    // First ends after one frame and Second after two, so three steps cover both.
    stage.Step(3);

    const std::vector<std::string> lines(stage.LogLines().begin() + before, stage.LogLines().end());
    ASSERT_THAT(lines, ElementsAre("[LOADING] : First loading is started", "[LOADING] : Instant loading is started",
                                   MatchesRegex(R"(\[LOADING\] : Instant is loaded with time [0-9]+ms)"),
                                   "[LOADING] : Second loading is started",
                                   MatchesRegex(R"(\[LOADING\] : First is loaded with time [0-9]+ms)"),
                                   MatchesRegex(R"(\[LOADING\] : Second is loaded with time [0-9]+ms)")));
    // The clock restarted with the second unit, and stopped for good when the first ended.
    EXPECT_LT(Milliseconds(lines[4]), std::chrono::milliseconds(Pause).count());
    // Second slept for another 250 ms after First had ended, which a running clock would have
    // added to its time.
    EXPECT_EQ(Milliseconds(lines[5]), Milliseconds(lines[4]));

    Broken broken;
    // The task is kept this time, because it holds the exception and throws it again from
    // await_resume.
    const Engine::Task<> failing = loading.Load(broken);
    stage.Step();
    ASSERT_TRUE(failing.IsDone());
    EXPECT_THROW(failing.await_resume(), Engine::DataError);
    EXPECT_THAT(stage.TakeErrors(), testing::StartsWith("[LOADING] : DataError: the shelf is empty"));
    EXPECT_THAT(stage.LogLines().back(), MatchesRegex(R"(\[LOADING\] : Broken is NOT loaded with time [0-9]+ms)"));
}

} // namespace
} // namespace Tests
