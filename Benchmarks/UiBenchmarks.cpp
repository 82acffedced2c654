/*
 * Times two pieces of panel work on the settings view laid over the main menu: filling the
 * overlay's draw list, and finding the object under a point. Each benchmark builds its own stage
 * before its loop, so loading is not timed.
 */
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/UiSystem.h"
#include "Tests/Support/Widgets.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

/// The busiest screen there is.
constexpr char SettingsOverTheMenu[] = R"([{"template": "UI/MainMenuView"}, {"template": "UI/SettingsView"}])";

void PanelsFillTheDrawList(benchmark::State& state)
{
    Tests::Stage stage(SettingsOverTheMenu);
    stage.Step();
    DrawList& list = RenderSystem::Current().Overlay();
    for (auto _ : state) {
        // Without this the list would grow with each round, and the counters below would not
        // describe a single drawing.
        list.Clear();
        UiSystem::Current().Screens().Draw(list);
    }
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
    state.counters["draws"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(PanelsFillTheDrawList)->Unit(benchmark::kMicrosecond);

void PanelsFindWhatIsUnderThePointer(benchmark::State& state)
{
    Tests::Stage stage(SettingsOverTheMenu);
    // Looked up once here, so that the loop times only the search.
    const Vec2 point = Tests::PointOn("Music");
    for (auto _ : state)
        benchmark::DoNotOptimize(UiSystem::Current().Screens().ObjectAt(point));
}
BENCHMARK(PanelsFindWhatIsUnderThePointer)->Unit(benchmark::kMicrosecond);

} // namespace
