/*
 * Checks that looking through a point's camera holds until it is ended, and that each way of
 * ending it returns camera, inventory and control to the player. One scene serves all three
 * endings in turn, so every round also depends on the one before having restored the state. Each
 * round enters the keyhole, tries to distract it with a second point, and then runs one ending.
 */
#include "CodeBase/LookAtPoint/LookAtPointComponent.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Rendering/Camera.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

/// Through the keyhole, a second point and a bell are within reach, to either side.
constexpr char Keyhole[] = R"([
    {"name": "Keyhole", "position": [0, 1.6, 1], "components": {"BoxCollider": {"size": 0.2}, "InteractiveObject": {},
        "VirtualCamera": {"enabled": false}, "LookAtPointComponent": {"virtualCamera": "."}}},
    {"name": "Mirror", "position": [-0.6, 1.6, 2.4], "components": {"BoxCollider": {"size": 0.2}, "InteractiveObject": {},
        "VirtualCamera": {"enabled": false}, "LookAtPointComponent": {"virtualCamera": "."}}},
    {"name": "Bell", "position": [0.6, 1.6, 2.4], "components": {"BoxCollider": {"size": 0.2}, "InteractiveObject": {},
        "InteractiveObjectEvent": {"onInteracted": [{"target": "/Keyhole", "call": "Close"}]}}}])";

void ClickOn(Game& game, std::string_view path)
{
    // The pixel is worked out from the main camera at the moment of the call. While the keyhole
    // view is live, the click therefore lands where the object appears through it.
    game.hands.ClickAt(Engine::Camera::Main()->WorldToScreenPoint(game.Object(path).Position()));
}

TEST(LookAtPoint, IgnoresASecondPointAndGivesControlBackHoweverItEnds)
{
    // None of the lambdas captures anything, so they convert to plain function pointers. The bell
    // ends the view through scene data: its onInteracted event calls Close on the keyhole.
    const std::pair<const char*, void (*)(Game&)> endings[] = {
        {"the close button", [](Game& game) { Click(game, "InspectionView/Close"); }},
        {"its own data", [](Game& game) { ClickOn(game, "/Bell"); }},
        {"a catch", [](Game& game) { game.Service<CodeBase::Player::IPlayerHandler>().PlayerCaught(); }},
    };
    Game game(Keyhole);

    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        game.player.Use("/Keyhole");
        game.RunFor(1);
        // The mirror is a look-at point of its own, yet the keyhole's camera must stay live after
        // this click.
        ClickOn(game, "/Mirror");
        EXPECT_TRUE(game.Get<Engine::VirtualCamera>("/Keyhole").IsLive());
        EXPECT_TRUE(game.HasPointer());
        EXPECT_FALSE(IsShown("InventoryView"));

        end(game);
        game.RunFor(1);
        EXPECT_TRUE(game.HasControl());
        EXPECT_TRUE(IsShown("InventoryView"));
        EXPECT_FALSE(IsShown("InspectionView"));
        EXPECT_LT(glm::distance(Engine::Camera::Main()->Object().Position(), game.player.Eye().Position()), 0.01f);
    }
}

} // namespace
} // namespace Tests
