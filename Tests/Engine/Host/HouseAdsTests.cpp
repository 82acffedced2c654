/*
 * Drives the house ad cards through a staged screen, with clicks, keys and simulated time, and
 * counts the rewards paid out. The fixture subscribes to the ad manager once, and its counter runs
 * on through a test, so later expectations include earlier rewards.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Platform/AdManager.h"
#include "Engine/Platform/Cursor.h"
#include "Tests/Support/Hands.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {

namespace {

using namespace Engine;

class HouseCards : public testing::Test, public Owner {
protected:
    HouseCards()
    {
        ads.OnRewardedCompleted.Subscribe(this, [this] { ++rewards; });
    }

    // The stage comes before the members below because they are initialised in this order: hands
    // is built from it, and the current ad manager is looked up after it.
    Stage stage{R"([{"template": "UI/HouseAds"},
                    {"template": "UI/Kit/Screen", "children": [{"name": "Behind", "template": "UI/Kit/Toggle"}]}])"};
    Hands hands{stage};
    AdManager& ads = AdManager::Current();
    int rewards = 0;
};

TEST_F(HouseCards, AnInterstitialHoldsTheGameUntilAClickOrAKeyThatDoesNothingElse)
{
    ads.Show(AdType::Interstitial);
    stage.RunFor(10);
    EXPECT_EQ(Time::Now(), 0);
    Click(stage, "Behind");
    EXPECT_FALSE(ads.IsCardUp() || IsShown("AdScreen") || IsShown("Behind/On"));

    ads.Show(AdType::Interstitial);
    hands.Press(Key::Space);
    EXPECT_FALSE(ads.IsCardUp());
    EXPECT_EQ(rewards, 0);
}

TEST_F(HouseCards, ARewardedCardPaysAfterThreeSecondsAndNothingIfClosedSooner)
{
    Cursor::SetLocked(true);
    ads.Show(AdType::Rewarded);
    stage.RunFor(2.5f);
    // Half a second of the three is left, and the countdown rounds it up to 1.
    EXPECT_EQ(TextOf("Countdown"), "Your reward comes in 1");
    Click(stage, "CloseAd");
    EXPECT_FALSE(ads.IsCardUp());
    EXPECT_TRUE(Cursor::IsLocked());

    ads.Show(AdType::Rewarded);
    Click(stage, "Card");
    // The count starts anew with each card: had the 2.5 seconds from before carried over, 2.8 more
    // would already pay. Only 2.8 + 0.3 = 3.1 seconds passes the mark.
    stage.RunFor(2.8f);
    EXPECT_EQ(rewards, 0);
    stage.RunFor(0.3f);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(IsShown("AdScreen"));

    ads.Show(AdType::Rewarded);
    stage.Step();
    hands.Press(Key::Escape);
    EXPECT_FALSE(ads.IsCardUp());
    EXPECT_EQ(rewards, 1);
}

} // namespace

} // namespace Tests
