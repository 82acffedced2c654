/*
 * Shared set-up for the benchmarks that run the application: a windowed configuration, a way past
 * the first chore, and a check for logged errors.
 */
#include "Benchmarks/DayScene.h"

#include "Tests/Support/Chores.h"

#include <cstdlib>

namespace Benchmarks {

Tests::Setup InAWindow()
{
    // Software rendering without a display needs no server.
    if (!std::getenv("DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Tests::Setup setup;
    setup.adjust = [](Engine::Options& options) {
        options.headless = false;
        options.silent = true;
        options.frames = 1;
    };
    return setup;
}

void LeaveTheFirstChore(Tests::Game& game)
{
    if (!Tests::AwaitChore(game))
        throw std::runtime_error("the first chore is never announced");
    Tests::LeaveChore(game);
}

bool SkipOnErrors(benchmark::State& state, Tests::Stage& stage)
{
    const std::string errors = stage.TakeErrors();
    // The text is a local copy that outlives the SkipWithError call using its pointer.
    if (!errors.empty())
        state.SkipWithError(errors.c_str());
    return !errors.empty();
}

} // namespace Benchmarks
