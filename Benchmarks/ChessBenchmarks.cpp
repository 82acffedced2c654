#include "Engine/Core/Random.h"
#include "Scripts/Opponent/Search.h"
#include "Tests/Support/ChessNotation.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::string_view AfterKingsPawn = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR KQkq e3";

/// The computer's whole reply, the copying of the board included, with a new shuffle each time.
void Chess(benchmark::State& state, std::string_view text)
{
    const Position position = ChessNotation::ReadPosition(text);
    Engine::RandomGenerator random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(Search(position).FindReply(random));
}

} // namespace

BENCHMARK_CAPTURE(Chess, Opening, AfterKingsPawn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Chess, Middlegame, ChessNotation::Middlegame)->Unit(benchmark::kMillisecond);
