/*
 * Checks how ad requests, their reward and the pointer behave around a card. The fixture is both
 * the provider that shows cards and the subscriber to the results, and it appends all it hears to
 * one string, so the order of events is checked too.
 */
#include "Engine/Platform/AdManager.h"
#include "Engine/Platform/Cursor.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class Ads : public testing::Test, public Owner, public IAdProvider {
protected:
    Ads()
    {
        ads.SetProvider(this);
        ads.OnRewardedCompleted.Subscribe(this, [this] { heard += "paid "; });
        ads.OnRewardedClosed.Subscribe(this, [this] { heard += "closed "; });
    }

    bool IsReady(AdType) const override { return ready; }

    void Show(AdType) override
    {
        if (broken)
            throw std::runtime_error("no card");
        heard += "card ";
    }

    Cursor cursor;
    AdManager ads;
    bool ready = true;
    bool broken = false;
    std::string heard;
};

TEST_F(Ads, EveryRewardedRequestEndsAndOnlyAnEarnedOnePays)
{
    ads.Show(AdType::Rewarded);
    // A card is already up, so this request adds no second one, and the second CloseCard below
    // finds nothing left to pay.
    ads.Show(AdType::Rewarded);
    ads.CloseCard(true);
    ads.CloseCard(true);
    EXPECT_EQ(std::exchange(heard, ""), "card paid closed ");

    ads.Show(AdType::Rewarded);
    ads.CloseCard(false);
    EXPECT_EQ(std::exchange(heard, ""), "card closed ");

    ads.Show(AdType::Interstitial);
    // This request gets no card of its own. It is closed without pay, even though the interstitial
    // then ends as earned.
    ads.Show(AdType::Rewarded);
    ads.CloseCard(true);
    EXPECT_EQ(std::exchange(heard, ""), "card closed ");

    broken = true;
    EXPECT_THROW(ads.Show(AdType::Rewarded), std::runtime_error);
    EXPECT_FALSE(ads.IsCardUp());
    ready = false;
    ads.Show(AdType::Rewarded);
    // One entry is from the show that threw and one from the provider that was not ready.
    EXPECT_EQ(heard, "closed closed ");
}

TEST_F(Ads, CardFreesThePointerWhateverTheGameAsksMeanwhile)
{
    ads.Show(AdType::Interstitial);
    Cursor::SetLocked(true);
    Cursor::SetVisible(false);
    EXPECT_TRUE(ads.IsCardUp() && Cursor::IsVisible() && !Cursor::IsLocked());

    // What the game asked for while the card was up is remembered and takes effect once the card
    // closes.
    ads.CloseCard(false);
    EXPECT_TRUE(!ads.IsCardUp() && !Cursor::IsVisible() && Cursor::IsLocked());
}

} // namespace
} // namespace Engine
