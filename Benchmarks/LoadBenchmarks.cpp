#include "Benchmarks/DayScene.h"
#include "CodeBase/Gameplay/GameplayFlow.h"
#include "CodeBase/Gameplay/GameplayScope.h"

#include <chrono>
#include <optional>

namespace {

using namespace Engine;
using namespace Tests;
using Moment = std::chrono::steady_clock::time_point;

/// The start-up's first scene change goes through the empty scene first, and the day scene is the second one loaded.
constexpr int DaySceneLoad = 2;
constexpr int MostFrames = 2000;

bool IsPlaying(const Stage& stage)
{
    if (!dynamic_cast<CodeBase::Gameplay::GameplayScope*>(&Scopes::Current().Innermost()))
        return false;
    return !dynamic_cast<CodeBase::Gameplay::GameplayFlow&>(stage.Service<IEntryPoint>()).IsPaused();
}

/// From the moment the day scene's files start to be read until its services have ticked once. The wait in the empty
/// scene before it, there only to show the loading screen, is left out, and so is the start-up. Every round is a new
/// application, so nothing is already loaded.
void LoadGameplay(benchmark::State& state)
{
    for (auto _ : state) {
        int sceneLoads = 0;
        std::optional<Moment> begun;
        Setup setup;
        // The start-up always leads to the main menu's scene, so the day scene takes its place.
        setup.files["Configs/SceneConfigsRepository.json"] = R"({"type": "SceneConfigsRepository",
            "mainMenuScene": {"sceneReference": "Scenes/Day"}, "gameplayScene": {"sceneReference": "Scenes/Day"},
            "cutsceneScene": {"sceneReference": "Scenes/Day"}, "nightScene": {"sceneReference": "Scenes/Day"},
            "emptyScene": {"sceneReference": "Scenes/Empty"}})";
        setup.adjust = [&](Options& options) {
            options.logSink = [&, forward = options.logSink](LogLevel level, std::string_view line) {
                if (line.find("SceneConfig loading is started") != std::string_view::npos &&
                    ++sceneLoads == DaySceneLoad)
                    begun = std::chrono::steady_clock::now();
                forward(level, line);
            };
        };

        Stage stage(std::move(setup));
        for (int frame = 0; !IsPlaying(stage); ++frame) {
            if (frame == MostFrames) {
                state.SkipWithError("the day scene never starts");
                return;
            }
            stage.Step();
        }
        // The flow starts ticking its services in the frame after it is unpaused.
        stage.Step();
        const Moment ended = std::chrono::steady_clock::now();
        if (Benchmarks::SkipOnErrors(state, stage) || !begun)
            return;
        state.SetIterationTime(std::chrono::duration<double>(ended - *begun).count());
    }
}

} // namespace

BENCHMARK(LoadGameplay)->Name("Load/Gameplay")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
