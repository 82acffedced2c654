/*
 * Samples the opacity of a FadeScreen that is shown for ten seconds.
 */
#include "Engine/UI/CanvasGroup.h"
#include "Tests/Support/Stage.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

TEST(FadeScreen, FadesInHoldsAndFadesOut)
{
    Stage stage(
        R"([{"name": "Fade", "active": false, "components": {"ScreenRoot": {}, "CanvasGroup": {}, "FadeScreen": {}}},
        {"components": {"StartEvent": {"onStart": [{"target": "/Fade", "call": "Show", "with": 10}]}}}])");
    const auto& group = stage.First<Engine::CanvasGroup>();

    // The samples fall at 0.5, 1.1, 8.9 and 9.5 seconds, so either fade takes about one second.
    // The final step below reaches 10.1, just past the end.
    for (const auto& [seconds, alpha] : {std::pair{0.5f, 0.5f}, {0.6f, 1.0f}, {7.8f, 1.0f}, {0.6f, 0.5f}}) {
        stage.RunFor(seconds);
        EXPECT_TRUE(group.IsRunning());
        EXPECT_NEAR(group.Alpha(), alpha, 0.08f);
    }
    stage.RunFor(0.6f);
    EXPECT_FALSE(group.IsRunning());
}

} // namespace
} // namespace Tests
