/*
 * Checks the chase and the dropping of items in the full day scene, with the watchers at work.
 * Each test first gets the player out of his chore, then places him and the Innkeeper by hand, so
 * that a chase starts from a known position. Outcomes are read from the name of the Innkeeper's
 * state, from positions and from rays through the physics world.
 */
#include "CodeBase/HideAndSeek/IHideAndSeekSystem.h"
#include "CodeBase/Inventory/InventoryComponent.h"
#include "CodeBase/NpcBehaviour/Components/DoorComponent.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/RigidBody.h"
#include "Tests/Support/Allocations.h"
#include "Tests/Support/Chores.h"
#include "Tests/Support/Watchers.h"

#include <gtest/gtest.h>

using namespace CodeBase;
using namespace Engine;
using namespace Tests;

namespace {

constexpr char Innkeeper[] = "/Watchers/Innkeeper";

// The assertion leaves only this function: if no chore comes up, the failure is recorded and the
// calling test carries on.
void SlipAway(Game& game)
{
    ASSERT_TRUE(AwaitChore(game));
    LeaveChore(game);
}

/// Puts the Innkeeper where he stares at the player.
void StandInnkeeperAt(Game& game, Vec3 position)
{
    // The player must be in place before this, as the direction is taken from his position. Height
    // is left out so that the Innkeeper stays upright, and the reset makes his mind start afresh
    // from the new pose.
    const Vec3 toPlayer = game.player.Position() - position;
    game.Object(Innkeeper).SetPose(position, Facing({toPlayer.x, 0, toPlayer.z}));
    MindOf(game.Object(Innkeeper)).Reset();
}

bool RunUntilInnkeeperIsIn(Game& game, std::string_view state, float seconds)
{
    return game.RunUntil([&] { return StateOf(game.Object(Innkeeper)) == state; }, seconds);
}

// The ray ends at the target, and only the Default layer can block it.
bool IsClear(Vec3 from, Vec3 to)
{
    return !PhysicsWorld::Current().CastRay({from, to - from}, glm::distance(from, to), LayerMask::Named("Default"));
}

} // namespace

TEST(Chase, LeadsUpstairsAndThroughADoorWithoutAllocating)
{
    Game game = Game::InScene("Scenes/Day");
    SlipAway(game);
    game.player.PlaceAt({1.5f, 0, 9.4f});
    StandInnkeeperAt(game, {6, 0, 9.2f});
    ASSERT_TRUE(RunUntilInnkeeperIsIn(game, "Pursuit", 1));
    game.Step(2);

    game.player.PlaceAt({6, 3, 11.2f});
    // The first half second after the jump upstairs is not measured, so only a chase already under
    // way must do without allocations.
    game.RunFor(0.5f);
    const std::size_t allocations = AllocationCount();
    game.RunFor(0.5f);
    EXPECT_EQ(AllocationCount(), allocations);

    ASSERT_TRUE(game.RunUntil([&] { return game.Object(Innkeeper).Position().y > 2; }));
    game.player.PlaceAt({3, 3, 5});
    EXPECT_TRUE(RunUntilInnkeeperIsIn(game, "CaughtPlayer", 10));
    // Being caught is not enough: he must have come past z 8, towards the player at z 5.
    EXPECT_LT(game.Object(Innkeeper).Position().z, 8);
}

TEST(Chase, HidingHelpsOnlyWhoWasNotSeenGoingIn)
{
    const struct {
        const char* door;
        Vec3 player;
        Vec3 innkeeper;
    } places[] = {{"/Stealth/Wardrobe/LeftDoor", {-4.5f, 3, 6.2f}, {-1, 3, 3}},
                  {"/Stealth/ClosetDoor/Leaf", {6.1f, 0, 11.3f}, {6.1f, 0, 8.6f}}};
    for (const auto& [door, player, innkeeper] : places) {
        for (const bool isSeen : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, seen: {}", door, isSeen));
            Game game = Game::InScene("Scenes/Day");
            SlipAway(game);
            game.player.PlaceAt(player);
            // A door with this component is opened beforehand and given a second to swing; the
            // other hiding place is used as it is.
            if (auto* closet = game.Object(door).Get<NpcBehaviour::Components::DoorComponent>()) {
                closet->Open();
                game.RunFor(1);
            }

            // He only looks on until the player is inside.
            if (isSeen)
                StandInnkeeperAt(game, innkeeper);
            // With his mind off he cannot catch the player on the way in. The next thing to touch
            // it is the StandInnkeeperAt after the hiding, which resets it.
            MindOf(game.Object(Innkeeper)).SetActive(false);
            game.player.Use(door);
            ASSERT_TRUE(
                game.RunUntil([&] { return game.Service<HideAndSeek::IHideAndSeekSystem>().IsPlayerHidden(); }));
            game.RunFor(1);
            StandInnkeeperAt(game, innkeeper);
            // One expectation serves both cases: caught within 8 seconds if seen, left alone if
            // not.
            EXPECT_EQ(RunUntilInnkeeperIsIn(game, "CaughtPlayer", 8), isSeen);
        }
    }
}

TEST(Chase, CannotBeSatOutAmongTheVegetables)
{
    Game game = Game::InScene("Scenes/Day");
    SlipAway(game);
    const Vec3 bed(9, 0, -13);
    // The starts lie around the bed, 2.7 to 3.6 m from it, and the walk must fail from each.
    for (const Vec3 start : {Vec3(9, 0, -16), Vec3(6, 0, -15), Vec3(5.5f, 0, -13), Vec3(10, 0, -10.5f)}) {
        game.player.PlaceAt(start);
        EXPECT_FALSE(game.player.WalkTo(bed, 1));
    }
}

TEST(DroppedItems, ComeToRestOnThePlayersSideOfEveryWallAndFloor)
{
    Game game = Game::InScene("Scenes/Day");
    SlipAway(game);
    // Nobody may chase or catch the player during the 300 drops.
    for (const char* npc : {Innkeeper, "/Watchers/Cook"})
        MindOf(game.Object(npc)).SetActive(false);
    auto& key = game.Get<Inventory::InventoryComponent>("/Watchers/KeyHook/Key");

    RandomGenerator random(3);
    for (int drop = 0; drop < 300; ++drop) {
        // Every fourth drop, 75 in all, is made along the strip at x 19.5; the others are spread
        // over both storeys of the house.
        const Vec3 wish = drop % 4 ? Vec3(random.Range(-7, 7), 3 * random.Next(2), random.Range(2, 12))
                                   : Vec3(19.5f, 0, random.Range(-19, 19));
        const Vec3 feet = NavigationWorld::Current().Sample(wish, 9).value();
        game.player.PlaceAt(feet, random.Range(0, 360));
        const SceneObject& eye = game.player.Eye();
        // Half a metre ahead of the eye may already be inside or behind a wall when the player
        // stands close to one, which is the case to be tested.
        key.Drop(eye.Position() + eye.Forward() * 0.5f);
        ASSERT_TRUE(game.RunUntil([&] { return !key.Object().Get<RigidBody>()->IsFalling(); }, 3));

        const Vec3 rest = key.Object().Position();
        const Vec3 above(rest.x, eye.Position().y, rest.z);
        // The line of sight is checked in two legs, level to above the item and then down. A wall
        // between them breaks the first, a floor the second. Stopping 0.15 above the item keeps
        // the ray off the floor it lies on.
        ASSERT_TRUE(IsClear(eye.Position(), above) && IsClear(above, rest + Axis::Up * 0.15f))
            << fmt::format("dropped at {}, {}, {}; lies at {}, {}, {}", feet.x, feet.y, feet.z, rest.x, rest.y, rest.z);
    }
}
