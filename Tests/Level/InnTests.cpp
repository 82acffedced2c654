/*
 * Walks, vaults, hides and lights fires in the inn and its yard to check that the level can be
 * played as built. Routes and spots are written as plain coordinates in metres, with y 0 for the
 * ground floor and y 3 for the upper one, so moving a wall, a door or a piece of furniture can
 * call for new numbers here. Most tests build just the parts of the level they need, and the one
 * about the watchers' paths loads the whole day scene.
 */
#include "CodeBase/HideAndSeek/IHideAndSeekSystem.h"
#include "CodeBase/NpcBehaviour/Components/DoorComponent.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiImage.h"
#include "Engine/UI/WorldRoot.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using Engine::Vec3;

/// The day scene's building and yard, with nobody in them to interfere.
Game EmptyInn(Setup setup = {})
{
    return Game(R"([{"template": "Level/Yard"}, {"template": "Level/Inn"}, {"template": "Level/Shed"},
                    {"template": "Level/Signs"}, {"template": "Level/Doors"}, {"template": "Level/Stealth"}])",
                std::move(setup));
}

// Uses the door's leaf from where the player stands, then gives it time to swing before anyone
// walks on. It does not tell whether the door opened, so callers find that out by walking.
void Open(Game& game, const std::string& door)
{
    game.player.Use("/Doors/" + door + "/Leaf");
    game.RunFor(1.2f);
}

TEST(Inn, ATourLeadsThroughEveryOpenRoom)
{
    struct Leg {
        const char* door;
        std::vector<Vec3> way;
    };
    // The order matters: the player is not moved between legs, so each door is opened from the
    // last point of the leg before it. The first door is opened from where the game starts the
    // player.
    const Leg tour[] = {
        {"FrontDoor", {{0, 0, 4}, {0.3f, 0, 3.9f}}},
        {"KitchenDoor", {{3.2f, 0, 3.6f}, {3.3f, 0, 6.3f}}},
        {"ServiceDoor",
         {{3.4f, 0, 9.3f}, {-0.4f, 0, 9.6f}, {-0.4f, 0, 11.2f}, {6, 3, 11.2f}, {6, 3, 9.3f}, {3.5f, 3, 9.3f}}},
        {"BlueDoor", {{3.4f, 3, 5}, {1.7f, 3, 4}}},
        {"ConnectingDoor", {{-1.5f, 3, 4.1f}, {-1.6f, 3, 6.3f}}},
        {"RedDoor", {{-1.6f, 3, 9.9f}}},
        {"AtticDoor",
         {{-5, 3, 10}, {-1, 3, 10}, {0, 3, 9.4f}, {6, 3, 9.4f}, {6, 3, 11.2f}, {-0.4f, 0, 11.2f}, {0, 0, 9.7f}}},
        {"HallDoor", {{0.1f, 0, 5}, {0.3f, 0, 3.9f}, {3.2f, 0, 3.6f}, {5.7f, 0, 3.6f}, {5.7f, 0, 6}}},
        {"BackDoor", {{9, 0, 5.9f}}},
    };

    Game game = EmptyInn();
    for (const Leg& leg : tour) {
        Open(game, leg.door);
        for (const Vec3 point : leg.way) {
            ASSERT_TRUE(game.player.WalkTo(point)) << "after " << leg.door << ", to " << point.x << ", " << point.z;
            // Checks the floor as well as the spot: after ServiceDoor, for example, the way from x
            // -0.4 to x 6 has to climb from y 0 to y 3.
            ASSERT_NEAR(game.player.Position().y, point.y, 0.1f) << "after " << leg.door;
        }
    }
}

TEST(Inn, TheFenceAndTheLocksHold)
{
    // Without a door, the attempt is a plain walk against the boundary.
    struct Attempt {
        const char* door;
        Vec3 from;
        Vec3 to;
    };
    const Attempt attempts[] = {
        {"FrontGate", {0, 0, -18.5f}, {0, 0, -21}},  {"CartGate", {18.8f, 0, -8}, {21.5f, 0, -8}},
        {"OfficeDoor", {-1.8f, 0, 10}, {-4, 0, 10}}, {"ShedDoor", {11.5f, 0, -2}, {14, 0, -2}},
        {nullptr, {-8, 0, -19}, {-8, 0, -21}},       {nullptr, {8, 0, -19}, {8, 0, -21}},
        {nullptr, {-19, 0, -14}, {-21, 0, -14}},     {nullptr, {-2, 0, 19}, {-2, 0, 21}},
        {nullptr, {19, 0, -15}, {21, 0, -15}},       {nullptr, {19, 0, 5}, {21, 0, 5}},
    };

    Game game = EmptyInn();
    for (const Attempt& attempt : attempts) {
        game.player.PlaceAt(attempt.from);
        // The door is tried first, so a lock that gave way would let the walk below succeed and
        // fail the test.
        if (attempt.door)
            Open(game, attempt.door);
        EXPECT_FALSE(game.player.WalkTo(attempt.to)) << "to " << attempt.to.x << ", " << attempt.to.z;
    }
}

TEST(Inn, TheStileAndTheWindowAreVaultedBothWays)
{
    // Both obstacles are crossed along z, so one step to either side gives the start and the
    // landing.
    const Vec3 stride{0, 0, 1};
    Game game = EmptyInn();
    for (const Vec3 obstacle : {Vec3(-17, 0, -10), Vec3(-1.5f, 0, 12)}) {
        game.player.PlaceAt(obstacle - stride);
        // The way back starts from the first landing. For the stile at z -10 the player goes from
        // z -11 to z -9, and then to z -11 again.
        for (const Vec3 landing : {obstacle + stride, obstacle - stride}) {
            // Walking has to fail first, or the landing would prove nothing about the vault. The
            // attempt also leaves the player up against the obstacle, ready to tap.
            ASSERT_FALSE(game.player.WalkTo(landing));
            game.player.LookAt(obstacle + Vec3(0, 1.4f, 0));
            game.player.Tap();
            game.RunFor(1);
            EXPECT_LT(glm::distance(game.player.Position(), landing), 0.1f);
        }
    }
}

TEST(Inn, TheWardrobeAndTheClosetHideThePlayer)
{
    Game game = EmptyInn();
    const auto& hiding = game.Service<CodeBase::HideAndSeek::IHideAndSeekSystem>();

    game.player.PlaceAt({-4.3f, 3, 6});
    game.player.Use("/Stealth/Wardrobe");
    ASSERT_TRUE(game.RunUntil([&] { return hiding.IsPlayerHidden(); }));
    // Hidden is reported as soon as the player counts as hidden, so the test waits a second more
    // before the tap that leaves the wardrobe.
    game.RunFor(1);
    game.player.Tap();
    // Walking is tried only after control is back with the player.
    ASSERT_TRUE(game.RunUntil([&] { return game.HasControl(); }));
    EXPECT_TRUE(game.player.WalkTo({-3, 3, 6}));

    game.player.PlaceAt({5.6f, 0, 9.1f});
    game.player.Use("/Stealth/ClosetDoor/Leaf");
    game.RunFor(1);
    ASSERT_TRUE(game.player.WalkTo({6, 0, 9.8f}) && game.player.WalkTo({6, 0, 11.1f}));
    // Standing in the closet is not enough: the player is hidden once the door is shut behind
    // them.
    EXPECT_FALSE(hiding.IsPlayerHidden());
    game.player.Use("/Stealth/ClosetDoor/Leaf");
    EXPECT_TRUE(game.RunUntil([&] { return hiding.IsPlayerHidden(); }));
}

TEST(Inn, TheCrosshairTellsWhetherAClickReachesTheCloset)
{
    // From across the narrow hall the lower half of the leaf is out of reach, though the ring is on it.
    struct Spot {
        float z;
        float aimHeight;
    };
    // Two distances and two heights on the same leaf. With the aim at z 10.4, the player stands
    // 1.9 m or 1 m away from it along z.
    const Spot spots[] = {{8.5f, 0.4f}, {8.5f, 1.5f}, {9.4f, 0.4f}, {9.4f, 1.5f}};

    Game game = EmptyInn();
    ASSERT_TRUE(IsShown("Crosshair"));
    const Engine::UiImage& ring = *FindShown("Crosshair")->Get<Engine::UiImage>();
    game.player.PlaceAt({6.1f, 0, 9});
    // Looks away from the closet, so that the colour read below is the ring's resting one. Any
    // other colour later on counts as ready.
    game.player.LookAt(Vec3(6.1f, 1.5f, 8));
    game.RunFor(0.5f);
    const Engine::Color idle = ring.Color();
    auto& door = game.Get<CodeBase::NpcBehaviour::Components::DoorComponent>("/Stealth/ClosetDoor/Leaf");
    int reached = 0;
    for (const auto [z, aimHeight] : spots) {
        SCOPED_TRACE(fmt::format("from z {}, aiming at {} m", z, aimHeight));
        game.player.PlaceAt({6.1f, 0, z});
        game.player.LookAt(Vec3(5.8f, aimHeight, 10.4f));
        // The camera trails the eye a little.
        game.RunFor(0.5f);
        // Read before the tap, since an opening door changes what lies under the ring.
        const bool isReady = ring.Color() != idle;
        game.player.Tap();
        game.RunFor(0.6f);
        const bool opened = door.Opened();
        EXPECT_EQ(isReady, opened);
        reached += opened;
        // Shuts the door again, so that each spot begins with the leaf in the same place.
        if (opened) {
            door.Close();
            game.RunFor(0.6f);
        }
    }
    // Ring and door would also agree if the door opened from all the spots or from none, so at
    // least one of each is required.
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, std::ssize(spots));
}

TEST(Inn, WatchersCanFollowThePlayerIntoEveryCorner)
{
    // The names serve only to tell which corner failed.
    const std::pair<const char*, Vec3> corners[] = {
        {"behind the bar", {-6.2f, 0, 6.95f}},
        {"hearth", {-5.6f, 0, 3.8f}},
        {"range", {5.7f, 0, 6.7f}},
        {"sink", {5.8f, 0, 3.2f}},
        {"office", {-5.4f, 0, 10}},
        {"closet", {6.1f, 0, 11}},
        {"red bedroom", {-5.5f, 3, 6.3f}},
        {"between the blue beds", {5.6f, 3, 4}},
        {"attic", {-5, 3, 10}},
        {"shed", {16, 0, -2}},
        {"behind the shed", {19, 0, -2}},
        {"hen run", {16, 0, 17}},
        {"garden", {-15.5f, 0, 8}},
        {"behind the haystack", {4, 0, 19}},
        {"whitewash", {-8.8f, 0, -13.2f}},
        {"woodpile", {10.3f, 0, 5.6f}},
    };

    Game game = Game::InScene("Scenes/Day");
    auto& navigation = Engine::NavigationWorld::Current();
    for (const auto& [name, corner] : corners) {
        // The corner has to lie within 0.25 m of ground a watcher can walk on, and the next check
        // asks for an unbroken path to it from the yard inside the front gate.
        EXPECT_TRUE(navigation.Sample(corner, 0.25f)) << name;
        EXPECT_TRUE(navigation.HasCompletePath({0, 0, -16}, corner)) << name;
    }
}

TEST(Inn, TheTinderboxLightsTheMantelCandlesAndTheCandlesTheHearth)
{
    Game game(R"([{"template": "Level/Inn"}, {"template": "Level/Fireside"}])");
    // Compares with the text in the current language, so the test does not depend on any wording.
    const auto says = [&](const char* key) { return game.Message() == Engine::LocalizedString("Story", key).Text(); };
    const auto lit = [&](const std::string& name) { return game.Object("/Fireside/" + name + "/Flame").IsActive(); };
    const Engine::SceneObject& fire = game.Object("/Inn/Taproom/Hearth/Fire");
    game.player.PlaceAt({-5.3f, 0, 3.6f}, 270);

    // Before the tinderbox is lit, a candle only answers with a message and stays dark.
    game.player.Use("/Fireside/Candle2");
    EXPECT_TRUE(says("candleUnlit")) << game.Message();
    EXPECT_FALSE(lit("Candle2"));

    game.player.Use("/Fireside/Tinderbox");
    EXPECT_TRUE(lit("Tinderbox"));
    // A lit candle cannot be used again, so a second go at one leaves the count of lit candles alone.
    for (const char* candle : {"Candle1", "Candle1", "Candle2", "Candle3"}) {
        // Candle1 is used twice. If the second go counted, the tally would reach three at Candle2
        // and the fire would already burn before Candle3.
        EXPECT_FALSE(fire.IsActive()) << "before " << candle;
        game.player.Use(std::string("/Fireside/") + candle);
        EXPECT_TRUE(lit(candle));
    }
    EXPECT_TRUE(fire.IsActive());
    EXPECT_TRUE(says("fireLit")) << game.Message();
}

TEST(Inn, EverySignFitsItsBoardInEveryLanguageOnEitherDevice)
{
    for (const bool phone : {false, true}) {
        // The device is part of the setup, so each one needs a game of its own, while the language
        // can be changed within it.
        Game game = EmptyInn({.phone = phone});
        auto& localization = Engine::Localization::Current();
        for (const Engine::Locale& locale : localization.Locales()) {
            localization.Select(locale);
            for (const auto& text : Engine::World::Current().FindAll<Engine::Text>()) {
                // Only text that hangs in the world is measured; labels on the screen have no
                // board to fit.
                if (text->Object().GetInParents<Engine::WorldRoot>())
                    EXPECT_FALSE(text->Overflows())
                        << text->Object().Path() << " in " << locale.name << (phone ? " on a phone" : "");
            }
        }
    }
}

} // namespace
} // namespace Tests
