/*
 * Drives rewarded ads and the ad countdown through a whole Game, using key presses and clicks
 * instead of direct calls. Rewards hooks into the game's handler and appends a word to one string
 * per grant, so that string shows what was paid and in which order. The countdown test measures
 * elapsed time instead.
 */
#include "CodeBase/ADS/RewardedAdHandler.h"
#include "CodeBase/Configs/Difficulty/IDifficulties.h"
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Hud/HudProxy.h"
#include "Engine/Platform/AdManager.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using CodeBase::ADS::RewardedAdHandler;

/// An activity's reward and a default one, which note down when they are granted.
struct Rewards : Engine::Owner {
    explicit Rewards(Game& game) : handler(game.Service<RewardedAdHandler>())
    {
        // The second callback is a condition on the default reward: while it returns false and no
        // activity has set a reward, a request brings up no ad.
        handler.SetDefaultReward({this, [this] { granted += "hint "; }}, {this, [this] { return needsHint; }});
    }

    void OpenActivity()
    {
        handler.SetReward({this, [this] { granted += "activity "; }});
    }

    RewardedAdHandler& handler;
    bool needsHint = true;
    std::string granted;
};

TEST(RewardedAds, TheHintKeyBuysTheActivitysRewardBeforeTheDefaultOne)
{
    Game game("[]");
    Rewards rewards(game);

    rewards.OpenActivity();
    game.hands.Press(Engine::Key::H);
    game.CloseAd();
    // An activity's reward stays set after it is paid, so without this reset the next press would
    // pay it again instead of the hint.
    rewards.handler.ResetReward();
    game.hands.Press(Engine::Key::H);
    game.CloseAd();
    EXPECT_EQ(rewards.granted, "activity hint ");

    rewards.needsHint = false;
    game.hands.Press(Engine::Key::H);
    EXPECT_FALSE(game.IsAdUp());
}

TEST(RewardedAds, TheButtonWorksAgainHoweverARequestHasEnded)
{
    Game game("[]", {.phone = true});
    Rewards rewards(game);
    const auto request = [&](const char* button) {
        Click(game, button);
        Click(game, "HintPrompt/Yes");
        return game.IsAdUp();
    };

    rewards.needsHint = false;
    EXPECT_FALSE(request("Buttons/Hint"));

    rewards.needsHint = true;
    ASSERT_TRUE(request("Buttons/Hint"));
    // An ad closed with false must grant nothing; the final string proves it by holding no "hint".
    game.CloseAd(false);

    // As a chore does.
    game.Service<CodeBase::Hud::HudProxy>().HintView().Hide();
    rewards.OpenActivity();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(request("SpecialReward"));
        game.CloseAd();
    }
    EXPECT_EQ(rewards.granted, "activity activity ");
}

TEST(AdTimer, CountsDownToAnInterstitialOnlyAmongPassiveNpcs)
{
    Game game("[]");
    EXPECT_FALSE(game.RunUntil([&] { return IsShown("AdTimerView") || game.IsAdUp(); }, 125));

    game.Service<CodeBase::Configs::ISettingsProvider>().ChangeDifficulty(
        game.Service<CodeBase::Configs::IDifficulties>().Difficulties().front());
    for (int round = 0; round < 2; ++round) {
        // The texts are read at about 117.2, 118.05, 118.9 and 119.75 seconds, and the view is
        // gone by 120.6. The second round repeats these times, counted from the closing of the
        // first ad.
        game.RunFor(116.5f);
        EXPECT_FALSE(IsShown("AdTimerView"));
        game.RunFor(0.7f);
        for (const char* text : {"Ad break in 3", "Ad break in 2", "Ad break in 1", "Ad break in 0"}) {
            EXPECT_EQ(TextOf("AdTimerView"), text);
            game.RunFor(0.85f);
        }
        EXPECT_FALSE(IsShown("AdTimerView"));
        game.CloseAd();
    }
}

} // namespace
} // namespace Tests
