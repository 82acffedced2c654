#include "Benchmarks/DayScene.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Tests/Support/Watchers.h"

#include <algorithm>
#include <chrono>

namespace {

using namespace Engine;
using namespace Tests;

/// Frames before the click, to know what a usual one takes, and from it on, long enough for a line to be shown.
constexpr int FramesBefore = 60;
constexpr int FramesAfter = 10;

struct FirstTime {
    const char* target;
    Vec3 feet;
    float facing;
    /// Whether the player says something; otherwise the target is taken.
    bool speaks;
};

/// The mug on the taproom's table is taken; the office door is locked, and the player says so.
constexpr FirstTime PickUp{"/Items/Mug", {-4.3f, 0, 4.6f}, 180, false};
constexpr FirstTime SpokenLine{"/Doors/OfficeDoor/Leaf", {-1.8f, 0, 10}, 270, true};

bool HasHappened(Game& game, const FirstTime& firstTime)
{
    return firstTime.speaks ? !game.Message().empty() : !game.Object(firstTime.target).IsActiveInHierarchy();
}

/// A whole frame in milliseconds: the world goes on, and the picture is drawn and finished.
double TimeFrame(Game& game)
{
    const auto begun = std::chrono::steady_clock::now();
    game.Step();
    RenderSystem::Current().WaitUntilDrawn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
}

double Median(std::vector<double> values)
{
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// The longest of the frames from the click on, in a window at the default quality. The watchers are kept out of it,
/// so that nobody comes to catch the player in the middle. `usual_ms` is the median frame before the click, and
/// `worst_before_ms` the longest of as many frames just before it, for the noise of a busy machine.
void Hitch(benchmark::State& state, FirstTime firstTime)
{
    std::vector<double> usual;
    std::vector<double> worstBefore;
    for (auto _ : state) {
        Game game = Game::InScene("Scenes/Day", Benchmarks::InAWindow());
        Benchmarks::LeaveTheFirstChore(game);
        for (const char* watcher : {"/Watchers/Innkeeper", "/Watchers/Cook"})
            MindOf(game.Object(watcher)).SetActive(false);
        game.player.PlaceAt(firstTime.feet, firstTime.facing);
        game.player.LookAt(firstTime.target);

        std::vector<double> before;
        for (int frame = 0; frame < FramesBefore; ++frame)
            before.push_back(TimeFrame(game));
        worstBefore.push_back(*std::ranges::max_element(before.end() - FramesAfter, before.end()));
        double worst = 0;
        for (int frame = 0; frame < FramesAfter; ++frame) {
            if (frame < 2)
                InputDevices::Current().FeedButton(MouseButton::Left, frame == 0);
            worst = std::max(worst, TimeFrame(game));
        }
        if (!HasHappened(game, firstTime)) {
            state.SkipWithError("nothing happened");
            return;
        }
        if (Benchmarks::SkipOnErrors(state, game))
            return;
        usual.push_back(Median(before));
        state.SetIterationTime(worst / 1000);
    }
    state.counters["usual_ms"] = Median(usual);
    state.counters["worst_before_ms"] = Median(worstBefore);
}

} // namespace

BENCHMARK_CAPTURE(Hitch, FirstPickUp, PickUp)
    ->Name("Hitch/FirstPickUp")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hitch, FirstSpokenLine, SpokenLine)
    ->Name("Hitch/FirstSpokenLine")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
