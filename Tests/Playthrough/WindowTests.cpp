/*
 * Drives the real program in a small window through a shell script, which is given a profile
 * folder, the window's size and the spot to click. PlayButton finds that spot beforehand on a
 * stage of the same size.
 */
#include "Engine/Assets/AssetFiles.h"
#include "Tests/Playthrough/Traveller.h"
#include "Tests/Support/Shell.h"
#include "Tests/Support/Widgets.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Tests {
namespace {

// Small, since the window may be drawn in software.
constexpr int Width = 480;
constexpr int Height = 270;

/// From the top left, as the display counts.
glm::ivec2 PlayButton()
{
    const Traveller traveller({.adjust = [](Engine::Options& options) {
        options.width = Width;
        options.height = Height;
    }});
    const Engine::Vec2 point = PointOn("MainMenuView/Play");
    // The stage counts y from the bottom, so a point at 70 of 270 becomes 200 from the top.
    return {point.x, Height - point.y};
}

TEST(Playthrough, FromTheMenuToTheFirstBrushStrokeInARealWindow)
{
    const TemporaryFolder profile;
    const glm::ivec2 play = PlayButton();
    const ShellResult run = RunShell(fmt::format("bash '{}/in-window.sh' '{}' {} {} {} {}",
                                                 Engine::FindFolderNearProgram("Tests/Playthrough"), profile.Path(),
                                                 Width, Height, play.x, play.y));

    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, testing::Not(testing::ContainsRegex("\n(error|exception): ")));
}

} // namespace
} // namespace Tests
