/*
 * Lets hens walk, flee and rest in a small scene and judges them by their positions and by the
 * Speed value of their animators. Both tests load the same scene text, so moving an object there
 * shifts the distances that either test relies on.
 */
#include "Engine/Animation/Animator.h"
#include "Tests/Support/Game.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tests;

namespace {

// Shy starts 2 m from its waypoint, Other has no waypoints, and Bold has 3 m to walk to the Nest.
constexpr char HenRun[] = R"([
    {"name": "Mesh", "components": {"NavigationMesh": {"size": [30, 4, 30]}}},
    {"name": "Feed", "position": [0, 0, 8]}, {"name": "Nest", "position": [9, 0, 0]},
    {"name": "Shy", "template": "Watchers/ShyHen", "position": [2, 0, 8], "arguments": {"waypoints": ["/Feed"]}},
    {"name": "Other", "template": "Watchers/ShyHen", "position": [-9, 0, 0], "arguments": {"waypoints": []}},
    {"name": "Bold", "template": "Characters/Hen", "position": [6, 0, 0], "components": {
        "NavigationAgent": {}, "Chicken": {"speed": 1, "waypoints": ["/Nest"]}}}])";

float Distance(const Game& game, std::string_view a, std::string_view b)
{
    return glm::distance(game.Object(a).Position(), game.Object(b).Position());
}

} // namespace

TEST(Creatures, HenFleesWhileItSeesThePlayerAndThenGoesBack)
{
    Game game(HenRun);
    ASSERT_TRUE(game.RunUntil([&] { return Distance(game, "/Shy", "/Feed") < 0.4f; }, 15));
    const Vec3 otherAt = game.Object("/Other").Position();

    // This spot is about 1 m from the Feed, where Shy now stands, but more than 11 m from Other,
    // which must therefore not move at all.
    game.player.PlaceAt({0.3f, 0, 7});
    game.RunFor(1);
    EXPECT_GT(game.Get<Animator>("/Shy").GetFloat("Speed"), 2);
    game.RunFor(1.5f);
    // The player stands at z = 7, so sight is lost near z = 10; passing 11.5 shows that the flight
    // goes on beyond that.
    EXPECT_GT(game.Object("/Shy").Position().z, 11.5f) << "it runs on after losing sight at 3 m";
    EXPECT_EQ(game.Object("/Other").Position(), otherAt);

    game.player.PlaceAt({0, 0, -9});
    EXPECT_TRUE(game.RunUntil([&] { return Distance(game, "/Shy", "/Feed") < 0.4f; }, 25));
}

TEST(Creatures, ChickenWalksToItsWaypointAndRests)
{
    Game game(HenRun);
    EXPECT_TRUE(game.RunUntil([&] { return game.Get<Animator>("/Bold").GetFloat("Speed") > 0.9f; }));
    EXPECT_TRUE(game.RunUntil([&] { return game.Get<Animator>("/Bold").GetFloat("Speed") == 0; }));
    EXPECT_LT(Distance(game, "/Bold", "/Nest"), 0.2f);
}
