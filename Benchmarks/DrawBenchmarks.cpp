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

    RenderSystem& rendering = RenderSystem::Current();
    for (auto _ : state) {
        rendering.DrawFrame();
        rendering.WaitUntilDrawn();
    }
    Benchmarks::SkipOnErrors(state, game);
}

} // namespace

BENCHMARK_CAPTURE(Draw, Low, 0)->Name("Draw/Low")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, High, 2)->Name("Draw/High")->Unit(benchmark::kMillisecond);
