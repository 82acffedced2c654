#include "Benchmarks/DayScene.h"
#include "Engine/Rendering/Quality.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/World.h"

namespace {

using namespace Engine;
using namespace Tests;

/// The heaviest of the views that were tried (each yard corner, the front gate, across the taproom, along the landing):
/// from the front gate, the whole yard and the inn's front, the trees, the fences and the sky.
constexpr Vec3 FrontGate{0, 0, -18.5f};
constexpr Vec3 UpThePath{0, 2, 6};

/// Draws the same frame again in each round, and waits until it is finished.
void DrawEachRound(benchmark::State& state)
{
    RenderSystem& rendering = RenderSystem::Current();
    for (auto _ : state) {
        rendering.DrawFrame();
        rendering.WaitUntilDrawn();
    }
}

/// One frame of the day scene at a quality level, drawn in full: the world from the player's eyes with the HUD over
/// it. The picture does not change from one round to the next, so each round draws the same frame again.
void Draw(benchmark::State& state, int quality)
{
    Game game = Game::InScene("Scenes/Day", Benchmarks::InAWindow());
    Benchmarks::LeaveTheFirstChore(game);
    game.player.PlaceAt(FrontGate);
    game.player.LookAt(UpThePath);
    Quality::SetLevel(quality);
    game.RunFor(1);

    DrawEachRound(state);
    Benchmarks::SkipOnErrors(state, game);
}

/// Not the game: 300 plain balls of 182 triangles each on a floor under the sky, without a HUD; about 295 draws and
/// 54,000 triangles reach the screen. It tells how fast this machine draws at the moment, to set the game's figures
/// against.
constexpr char BareScene[] = R"([
    {"name": "Eye", "position": [0, 6, -9], "rotation": [24, 0, 0], "components": {"Camera": {}}},
    {"name": "Floor", "components": {"Renderer": {"parts": [{"box": [80, 1, 80], "at": [0, -0.5, 0]}]}}},
    {"name": "Row", "repeat": {"count": 15, "step": [0, 0, 1.6]}, "children": [
        {"name": "Ball", "position": [-15.2, 0.7, 0], "repeat": {"count": 20, "step": [1.6, 0, 0]},
         "components": {"Renderer": {"parts": [{"sphere": 1.4, "sides": 13}]}}}]}
])";

void DrawBare(benchmark::State& state, int quality)
{
    Stage stage(BareScene, Benchmarks::InAWindow());
    Quality::SetLevel(quality);
    stage.Step(2);
    DrawEachRound(state);
    Benchmarks::SkipOnErrors(state, stage);
}

} // namespace

BENCHMARK_CAPTURE(DrawBare, Low, 0)->Name("Draw/Bare/Low")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawBare, High, 2)->Name("Draw/Bare/High")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, Low, 0)->Name("Draw/Low")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, High, 2)->Name("Draw/High")->Unit(benchmark::kMillisecond);
