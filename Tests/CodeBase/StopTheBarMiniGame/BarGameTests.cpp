/*
 * Plays the bar-stopping game through its stations and directly through its view. Helpers read the
 * bar and zone from the shown panel, and the tests stop the marker, leave and come back to check
 * hits, levels, control and completion. After leaving a game the controls return with a delay, so
 * a test waits for HasControl before it uses a station normally again.
 */
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/StopTheBarMiniGame/StopTheBarComponent.h"
#include "CodeBase/StopTheBarMiniGame/UI/StopTheBarMiniGameView.h"
#include "Engine/Platform/Cursor.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UiRect.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/Workshop.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace CodeBase::StopTheBarMiniGame;

// Works only while the game's panel is up, since the found slider is used unchecked. ZoneWidth has
// the same condition.
float BarValue()
{
    return FindShown("Card/Track")->Get<Engine::Slider>()->Value();
}

float ZoneWidth()
{
    return FindShown("Zones/Zone")->Get<Engine::UiRect>()->Size().x;
}

// The levels are pasted into a list, so "{}" means one level with default values and "" means
// none.
std::string Station(const std::string& name, int place, const std::string& levels)
{
    return BoxInReach(name, place, R"("StopTheBarComponent": {"levels": [)" + levels + "]}");
}

TEST(BarGame, TheBarSweepsThereAndBackAtItsSpeed)
{
    Game game(ListOf(Station("Station", 0, R"({"speed": 1, "size": 0.2})")));
    game.player.Use("/Station");
    // At speed 1 the bar crosses its range in one second. Samples half a second apart therefore
    // read 0.5 and 1 going up, 0.5 and 0 coming down, then 0.5 again.
    for (const float value : {0.5f, 1.0f, 0.5f, 0.0f, 0.5f}) {
        game.RunFor(0.5f);
        EXPECT_NEAR(BarValue(), value, 0.04f);
    }
}

TEST(BarGame, TheZoneLiesInsideTheTrackAndItsEdgesMiss)
{
    // A position of 0 with size 0.25 covers 0 to 0.25, and position 1 covers 0.75 to 1, so 0.76
    // hits and 0.74 misses. The edges themselves miss. A zone of size 1 fills the track whatever
    // its position.
    const struct {
        float zonePos, zoneSize, bar;
        bool hits;
    } cases[] = {
        {0, 0.25f, 0.01f, true},  {0, 0.25f, 0, false},   {0, 0.25f, 0.25f, false}, {1, 0.25f, 0.76f, true},
        {1, 0.25f, 0.74f, false}, {0.9f, 1, 0.01f, true}, {0.1f, 1, 0.99f, true},
    };
    Game game("[]");
    auto& view = game.First<UI::StopTheBarMiniGameView>();
    std::optional<bool> answer;
    view.OnPlayerStoppedBar.Subscribe(&view, [&](bool inZone) { answer = inZone; });
    view.Show();
    // The view is shown without a station here, so the test frees the cursor itself before
    // clicking.
    Engine::Cursor::SetLocked(false);
    for (const auto& [zonePos, zoneSize, bar, hits] : cases) {
        view.Construct(zonePos, zoneSize);
        view.SetBarValue(bar);
        Click(game, "Card/Stop");
        // Emptying the answer keeps one case from passing on the event of the last. An empty
        // optional equals neither true nor false, so a click without an event fails too.
        EXPECT_EQ(std::exchange(answer, {}), hits) << zonePos << " " << zoneSize << " " << bar;
    }
}

TEST(BarGame, AMissLeadsBackToTheFirstLevel)
{
    Workshop shop;
    shop.player.Use("/Shop/Padlock");
    // The width serves as the sign of the level: the next one has a narrower zone, and the first
    // width must return after a miss.
    const float firstWidth = ZoneWidth();
    StopBarIn(shop, "Zone");
    EXPECT_LT(ZoneWidth(), firstWidth);

    const float zone = PointOn("Zones/Zone").x;
    // The marker has to be a whole first-level width away from the centre of a narrower zone, so
    // this stop surely misses.
    ASSERT_TRUE(shop.RunUntil([&] { return std::abs(PointOn("Track/Marker").x - zone) > firstWidth; }));
    Click(shop, "Card/Stop");
    EXPECT_TRUE(shop.HasFailed());
    EXPECT_EQ(ZoneWidth(), firstWidth);
    PickLock(shop);
}

TEST(BarGame, AStationThatWasRefusedWorksLaterAndOneWithoutLevelsIsWonAtOnce)
{
    Game game(ListOf(Station("First", 0, "{}") + Station("Empty", 1, "")));
    const auto& empty = game.Get<StopTheBarComponent>("/Empty");
    game.player.Use("/First");
    // Called on the object directly while the first game is open. It must be refused, or a station
    // without levels would complete at once.
    game.Get<CodeBase::Interactive::InteractiveObject>("/Empty").Interact();
    EXPECT_FALSE(empty.IsCompleted());

    // Opened again before the controls are back, it must not be handed them in the middle of the game.
    Click(game, "Card/Exit");
    game.Get<CodeBase::Interactive::InteractiveObject>("/First").Interact();
    // Gives the pending return of the controls time to come due; the reopened game must still have
    // the pointer.
    game.RunFor(1);
    EXPECT_TRUE(game.HasPointer());

    Click(game, "Card/Exit");
    ASSERT_TRUE(game.RunUntil([&] { return game.HasControl(); }));
    game.player.Use("/Empty");
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_TRUE(game.RunUntil([&] { return game.HasControl(); }, 1));
}

TEST(BarGameWithZones, AZoneCountsOnceAndComesBackWithTheNextGame)
{
    Workshop shop;
    shop.player.Use("/Shop/Winch");
    StopBarIn(shop, "Left");
    EXPECT_FALSE(IsShown("Zones/Left"));
    // The marker has hardly moved on.
    Click(shop, "Card/Stop");
    StopBarIn(shop, "Middle");
    // If the second stop near Left had counted, Middle would have been the third hit and solved
    // the winch.
    EXPECT_FALSE(shop.IsSolved());

    Click(shop, "Card/Exit");
    ASSERT_TRUE(shop.RunUntil([&] { return shop.HasControl(); }));
    shop.player.Use("/Shop/Winch");
    StopBarIn(shop, "Right");
    StopBarIn(shop, "Middle");
    // Had Left been remembered from the abandoned game, Right and Middle would have been enough.
    EXPECT_FALSE(shop.IsSolved());
    StopBarIn(shop, "Left");
    EXPECT_TRUE(shop.IsSolved());
}

} // namespace
} // namespace Tests
