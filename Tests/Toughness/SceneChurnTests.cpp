/*
 * Plays, restarts and returns to the menu over and over within one game, and checks that nothing
 * accumulates. The first round loads what the moves need and sets the baseline. Later rounds end
 * at the same point, with the menu shown and the loading screen gone, so their counts of live
 * objects, tasks and subscriptions must equal the first exactly, while the memory in use may grow
 * a little.
 */
#include "CodeBase/SceneManagement/ISceneLoadService.h"
#include "Tests/Support/Widgets.h"
#include "Tests/Toughness/Monkey.h"
#include "Tests/Toughness/WholeGame.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

namespace Tests {
namespace {

using namespace Engine;

// The initialisers read the live counters, so constructing a Census takes it at that moment.
struct Census {
    std::size_t objects = Counted<SceneObject>::LiveCount();
    std::size_t tasks = Counted<TaskState>::LiveCount();
    std::size_t subscriptions = Counted<Subscription>::LiveCount();

    bool operator==(const Census&) const = default;

    friend std::ostream& operator<<(std::ostream& stream, const Census& census)
    {
        return stream << fmt::format("{} objects, {} tasks, {} subscriptions", census.objects, census.tasks,
                                     census.subscriptions);
    }
};

// The address sanitizer puts its own allocator in place of malloc's, so the count has to come from
// there when it is on.
std::size_t BytesInUse()
{
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

void PlayRestartAndReturnToTheMenu(WholeGame& game)
{
    // The same moves each time, so that each round loads the same assets.
    ASSERT_TRUE(game.GainControl()) << game.Situation();
    Monkey monkey(game, 1);
    for (int gesture = 0; gesture < 20; ++gesture)
        monkey.Act();

    // The task is kept so that its end can be checked: having control again must mean that the
    // restart is over.
    const Task<> restart = game.Service<CodeBase::SceneManagement::ISceneLoadService>().RestartScene();
    ASSERT_TRUE(game.GainControl()) << game.Situation();
    ASSERT_TRUE(restart.IsDone());

    game.hands.Press(Key::Escape);
    ASSERT_TRUE(game.ClickWhenUsable("MainMenu")) << game.Situation();
    game.hands.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return IsShown("Play") && !IsShown("LoadingScreen"); })) << game.Situation();
}

TEST(SceneChurn, NothingPilesUpOverRestartsAndReturnsToTheMenu)
{
    // Assets are kept once loaded, and chance decides which lines are spoken; a leaked scene would be megabytes.
    constexpr std::size_t RoomForLateAssets = 256 * 1024;
    const int rounds = WantsLongRuns() ? 200 : 3;

    WholeGame game({.adjust = [](Options& options) { options.verbose = false; }});
    ASSERT_TRUE(game.ClickWhenUsable("Play"));
    // An ASSERT inside the helper returns only from the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(PlayRestartAndReturnToTheMenu(game));
    const Census first;
    const std::size_t firstBytes = BytesInUse();

    for (int round = 1; round <= rounds; ++round) {
        ASSERT_NO_FATAL_FAILURE(PlayRestartAndReturnToTheMenu(game));
        ASSERT_EQ(Census(), first) << "after round " << round;
        if (WantsLongRuns() && round % 20 == 0)
            std::cout << "round " << round << ": " << Census() << ", " << BytesInUse() << " bytes" << std::endl;
    }
    // Memory is judged once, at the end, so the allowance covers all rounds together and not each
    // one.
    EXPECT_LT(BytesInUse(), firstBytes + RoomForLateAssets);
}

} // namespace
} // namespace Tests
