#pragma once

#include "Tests/Support/Game.h"

#include <benchmark/benchmark.h>

namespace Benchmarks {

/// For an application that draws: a real window, or an offscreen one where there is no display. Frames do not wait for
/// the screen, and there is no sound.
Tests::Setup InAWindow();

/// Sits through the announcement of the first chore and walks off, as a player who means to slip out would.
void LeaveTheFirstChore(Tests::Game& game);

/// Fails the benchmark with whatever the application logged as an error. True if there was any.
bool SkipOnErrors(benchmark::State& state, Tests::Stage& stage);

} // namespace Benchmarks
