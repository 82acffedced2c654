/*
 * Hides the player in a wardrobe, which is entered by using its door and left by a click, and in a
 * closet, which hides whoever stands in its trigger while its door is closed. The tests ask the
 * hiding system for the result and look at the door and camera for anything left over.
 */
#include "CodeBase/HideAndSeek/IHideAndSeekSystem.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "CodeBase/Tweens/TweenComponent.h"
#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

constexpr char Wardrobe[] = R"([{"template": "Props/Wardrobe", "position": [0, 0, 1.8], "rotation": [0, 180, 0]}])";

bool IsHidden(const Game& game)
{
    return game.Service<CodeBase::HideAndSeek::IHideAndSeekSystem>().IsPlayerHidden();
}

// Both have to be back: a closed door with the wardrobe's camera still on would leave the player
// looking from inside.
bool IsWardrobeAtRest(const Game& game)
{
    return !game.Get<CodeBase::Tweens::TweenComponent>("/Wardrobe/LeftDoor").IsOpen() &&
           !game.Get<Engine::VirtualCamera>("/Wardrobe/Camera").IsEnabled();
}

TEST(Hiding, OnlyAClickFromInsideBringsThePlayerOutEvenWhileTheDoorsAreStillClosing)
{
    Game game(Wardrobe);
    game.player.Use("/Wardrobe/LeftDoor");
    // This click comes on the way in and must not cancel the hiding.
    game.hands.Click();
    ASSERT_TRUE(game.RunUntil([&] { return IsHidden(game); }));

    game.hands.Press(Engine::Key::Escape);
    // Closing the settings is also a click, but one on the UI, so it must not bring the player
    // out.
    Click(game, "SettingsView/Close");
    game.CloseAd();
    EXPECT_TRUE(IsHidden(game));

    game.hands.Click();
    game.RunFor(2);
    EXPECT_FALSE(IsHidden(game));
    EXPECT_TRUE(game.HasControl());
    EXPECT_EQ(game.First<Engine::CameraBrain>().DefaultBlendTime(), 0);
    EXPECT_TRUE(IsWardrobeAtRest(game));
}

TEST(Hiding, ACatchOnTheWayInOrInsideLeavesNothingBehind)
{
    // The catch comes on the way in at 0.1 seconds and once inside at 2.
    for (const float seconds : {0.1f, 2.0f}) {
        Game game(Wardrobe);
        game.player.Use("/Wardrobe/LeftDoor");
        game.RunFor(seconds);
        game.Service<CodeBase::Player::IPlayerStateHandler>().SetUiState(false);
        game.Service<CodeBase::Player::IPlayerHandler>().PlayerCaught();
        game.RunFor(2);
        EXPECT_FALSE(IsHidden(game));
        EXPECT_TRUE(IsWardrobeAtRest(game));

        // Hiding again shows that the catch has not left the wardrobe blocked.
        game.player.Use("/Wardrobe/LeftDoor");
        EXPECT_TRUE(game.RunUntil([&] { return IsHidden(game); }));
    }
}

TEST(Hiding, AClosetHidesOnlyWhoStandsInItBehindAClosedDoor)
{
    Game game(R"([{"name": "Closet", "components": {
        "BoxCollider": {"isTrigger": true, "notices": ["Player"]}, "TweenComponent": {},
        "ManualHideComponent": {"tweenComponents": ["."]}}}])");
    // The door starts closed, so the player is hidden at first. Interact toggles it: the first
    // call opens it and ends the hiding, the second closes it and restores it.
    for (const bool hidden : {true, false}) {
        game.RunFor(0.1f);
        EXPECT_EQ(IsHidden(game), hidden);
        game.First<CodeBase::Tweens::TweenComponent>().Interact();
    }
    game.RunFor(0.1f);
    EXPECT_TRUE(IsHidden(game));

    // The door is still closed here, so walking out of the trigger is what ends the hiding.
    game.player.WalkFor(1);
    EXPECT_FALSE(IsHidden(game));
}

} // namespace
} // namespace Tests
