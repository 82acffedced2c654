/*
 * Runs coroutine tasks against a hand-driven clock and reads the order in which they finish from
 * the letters they append to a string. Each fixture step begins a frame of 0.1 seconds and then
 * resumes what is due, so a wait of 0.25 seconds ends in the third step.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Task.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class Tasks : public testing::Test {
protected:
    void Step(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            clock.BeginFrame(0.1f);
            scheduler.ResumeDue();
        }
    }

    Logger logger{LogLevel::Warning, [](LogLevel, std::string_view) {}};
    Clock clock;
    Scheduler scheduler;
    std::string done;
};

Task<> Unowned(std::string* done)
{
    co_await Frames(2);
    *done += 'u';
}

struct Worker : Owner {
    Task<> Mark(Wait wait, std::string* done, char mark)
    {
        co_await wait;
        *done += mark;
    }

    Task<> After(Task<> other, std::string* done, char mark)
    {
        co_await other;
        *done += mark;
    }

    Task<> FailAfter(int frames)
    {
        co_await Frames(frames);
        throw std::runtime_error("failed");
    }
};

TEST_F(Tasks, OnlyRealTimeAndFramesPassWhileGameTimeStands)
{
    Worker worker;
    Time::SetScale(0);
    worker.Mark(Seconds(0.25f), &done, 'g');
    worker.Mark(RealSeconds(0.25f), &done, 'r');
    worker.Mark(NextFrame(), &done, 'f');
    Step(10);
    EXPECT_EQ(done, "fr");

    Time::SetScale(1);
    Step(3);
    EXPECT_EQ(done, "frg");
}

TEST_F(Tasks, ATaskEndsWithItsOwnerButWhatItAskedOfAnotherOwnerGoesOn)
{
    Worker root;
    auto scene = std::make_unique<Worker>();
    scene->Mark(NextFrame(), &done, 's');
    scene->After(root.Mark(Frames(2), &done, 'r'), &done, 'a');
    scene->After(Unowned(&done), &done, 'b');
    root.After(scene->Mark(NextFrame(), &done, 'c'), &done, 'd');
    // Ends the scene's own tasks and the unowned one that they waited for; only root's r goes on.
    // The task waiting for c ends too, without d and without an error.
    scene.reset();

    Step(3);
    EXPECT_EQ(done, "r");
    EXPECT_EQ(TaskState::LiveCount(), 0u);
    EXPECT_EQ(logger.ErrorCount(), 0);
}

TEST_F(Tasks, ACancelledWaitEndsSilently)
{
    Worker worker;
    CancellationSource source;
    worker.Mark(Seconds(0.1f, source.Token()), &done, 'a');
    // Restart cancels the token given out before, so a is never written, and returns a fresh one.
    worker.Mark(Seconds(0.1f, source.Restart()), &done, 'b');
    Step(3);
    EXPECT_EQ(done, "b");
    EXPECT_EQ(logger.ErrorCount(), 0);
}

TEST_F(Tasks, WaitingForAllFailsWithTheFirstFailureWhichIsLoggedOnce)
{
    Worker worker;
    worker.After(WhenAll({}), &done, 'e');
    // The failure is logged in frame 1 and x is never written, but a still comes in frame 3. The
    // empty list above needs no frame at all.
    worker.After(WhenAll({worker.Mark(Frames(3), &done, 'a'), worker.FailAfter(1)}), &done, 'x');
    // d waits for the slower of the two, so it follows c in frame 5.
    worker.After(WhenAll({worker.Mark(Frames(5), &done, 'c'), worker.Mark(Frames(4), &done, 'b')}), &done, 'd');
    Step(1);
    EXPECT_EQ(logger.ErrorCount(), 1);
    Step(4);
    EXPECT_EQ(done, "eabcd");
    EXPECT_EQ(logger.ErrorCount(), 1);
}

} // namespace
} // namespace Engine
