/*
 * Sends the player over a fence and follows both the player and the main camera until the view is
 * back at the eye. Each case builds a fresh game around one fence with a landing point on either
 * side and a camera track above it. The player lands at once, while the camera still has to travel
 * along the track and return.
 */
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "Engine/Cameras/FollowAim.h"
#include "Engine/Rendering/Camera.h"
#include "Tests/Support/Game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Tests {
namespace {

TEST(Vault, PutsThePlayerOnTheRightSideAndRestoresTheChosenDamping)
{
    const struct {
        const char* fields;
        float from, to;
        // Distances are along z, with the fence at 0, Front at 1 and Back at -1. A two-sided fence
        // lands the player across from the start; the one-sided one lands at Back even from -1.5,
        // and reversing the cart makes that Front.
        bool damping;
    } cases[] = {
        {R"("isOneSide": false)", 1.5f, -1, false},
        {R"("isOneSide": false)", -1.5f, 1, true},
        {R"("isOneSide": true)", -1.5f, -1, false},
        {R"("isOneSide": true, "reverseDollyCart": true)", -1.5f, 1, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} from {}", test.fields, test.from));
        Game game(fmt::format(R"([{{"name": "Fence", "position": [5, 0, 0], "components": {{
                "BoxCollider": {{"center": [0, 1, 0], "size": [3, 2, 0.1]}}, "InteractiveObject": {{}},
                "ParkourComponent": {{"vCamera": "View", "pointForward": "Front", "pointBackward": "Back", {}}}}},
            "children": [
                {{"name": "Front", "position": [0, 0, 1]}}, {{"name": "Back", "position": [0, 0, -1]}},
                {{"name": "Track", "components": {{"DollyPath": {{"points": [[0, 3, 1], [0, 3, -1]]}}}}}},
                {{"name": "View", "components": {{"VirtualCamera": {{"enabled": false}}, "DollyBody": {{"path": "../Track"}}}}}}]}}])",
                              test.fields));
        game.Service<CodeBase::Configs::ISettingsProvider>().InputSettings().cameraDumping = test.damping;
        const Engine::SceneObject& camera = Engine::Camera::Main()->Object();
        game.player.PlaceAt({5, 0, test.from});

        game.player.Use("/Fence");
        EXPECT_NEAR(game.player.Position().z, test.to, 0.001f);
        EXPECT_NEAR(camera.Position().y, 3, 0.001f);
        // The camera starts above the side opposite the landing point. For a landing at -1 it
        // begins near z = 1.
        EXPECT_NEAR(camera.Position().z, -test.to, 0.25f);
        game.RunFor(0.3f);
        // The product is positive only on the landing side, so this holds for both directions: a
        // landing at -1 needs the camera below z = -0.5.
        EXPECT_GT(camera.Position().z * test.to, 0.5f);

        game.RunFor(1);
        EXPECT_LT(glm::distance(camera.Position(), game.player.Eye().Position()), 0.01f);
        // Cases with the setting on and off are both present, so neither leaving the damping at
        // zero nor forcing it on would pass.
        EXPECT_EQ(game.First<Engine::FollowAim>().Damping() > 0, test.damping);
    }
}

} // namespace
} // namespace Tests
