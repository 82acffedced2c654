/*
 * Walks agents through a small farmyard made of blocks and checks where the navigation mesh lies
 * and how they follow it. Each test builds its own Farm, whose constructor takes one step before
 * use; destinations are set on the agents, and time is then run in simulated seconds. Results are
 * compared with tolerances, since paths keep some way off walls and edges.
 */
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Tests/Support/Blocks.h"
#include "Tests/Support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tests;

namespace {

/// A wall along z = 0 with one doorway at x = 0. South of it, stairs lead to a gallery; north of it stands a silo.
struct Farm : Stage {
    // The walls end at x = -0.5 and x = 0.5, leaving a doorway one unit wide, which the Door's
    // collider fills without closing it to paths. The stairs rise 16 × 0.1875 = 3, the height of
    // the gallery's top, 2.9 + 0.1.
    Farm()
        : Stage("[" + Ground() + Block("WestWall", {-10.5f, 1.5f, 0}, {20, 3, 0.2f}) +
                Block("EastWall", {10.5f, 1.5f, 0}, {20, 3, 0.2f}) + Stairs({6, 0, -9.8f}, 16, 0.1875f) +
                Block("Gallery", {6, 2.9f, -3}, {4, 0.2f, 4}) + Block("Silo", {-5, 2, 6}, {4, 4, 4}) +
                Block("Table", {4, 0.4f, 4}, {2, 0.8f, 1.2f}) + R"(
        {"name": "Door", "layer": "Door", "components": {"BoxCollider": {"size": [1, 4, 0.1]}}},
        {"name": "Mesh", "components": {"NavigationMesh": {"size": [20, 12, 24]}}},
        {"name": "Ann", "position": [-4, 0, -4], "components": {"NavigationAgent": {}}},
        {"name": "Bob", "position": [0, 0, 4], "components": {"NavigationAgent": {}}}])")
    {
        Step();
    }

    bool Arrive()
    {
        return RunUntil([&] { return ann.HasArrived(); }, 20);
    }

    // Bound once the scene in the base class has been built, and before the constructor's body
    // runs.
    NavigationAgent& ann = Get<NavigationAgent>("/Ann");
    NavigationAgent& bob = Get<NavigationAgent>("/Bob");
};

float Distance(const NavigationAgent& agent, Vec3 point)
{
    return glm::distance(agent.Object().Position(), point);
}

} // namespace

TEST(Navigation, MeshCoversFloorsOnly)
{
    const Farm farm;
    NavigationWorld& navigation = NavigationWorld::Current();
    EXPECT_LT(glm::distance(navigation.Sample({2, 0.5f, -2}, 1).value(), Vec3(2, 0, -2)), 0.02f);
    EXPECT_FALSE(navigation.Sample({-5, 0, 6}, 2)) << "inside the silo";
    // The floor is 0.8 below this point and out of reach at 0.7, so only a mesh on the table top
    // could answer.
    EXPECT_FALSE(navigation.Sample({4, 0.8f, 4}, 0.7f)) << "on the table";
    EXPECT_FALSE(navigation.Sample({1e30f, 0, 0}, 1));
    EXPECT_TRUE(farm.bob.HasCompletePathTo({6, 3, -3}));
    EXPECT_FALSE(farm.bob.HasCompletePathTo({-5, 4, 6}));
}

TEST(Navigation, AgentWalksToTheFloorBelowItsDestination)
{
    // The point under the gallery is 1.3 below its floor and 1.7 above the ground, yet the agent
    // must choose the ground: it goes by what lies below, not by what is nearest. The silo's top
    // cannot be reached, so the agent stops just short of its wall at z = 4 and calls the path
    // partial.
    const struct {
        const char* what;
        Vec3 destination;
        Vec3 end;
        bool isPartial;
    } cases[] = {
        {"through the doorway", {-1, 0, 8}, {-1, 0, 8}, false},
        {"up the stairs", {5, 3, -2}, {5, 3, -2}, false},
        {"eyes under the gallery", {6, 1.7f, -3}, {6, 0, -3}, false},
        {"on top of the silo", {-5, 4, 4.5f}, {-5, 0, 3.7f}, true},
    };
    for (const auto& [what, destination, end, isPartial] : cases) {
        SCOPED_TRACE(what);
        Farm farm;
        farm.ann.SetDestination(destination);
        EXPECT_TRUE(farm.ann.IsPathPending());
        ASSERT_TRUE(farm.Arrive());
        EXPECT_LT(Distance(farm.ann, end), 0.25f);
        EXPECT_EQ(farm.ann.IsPathPartial(), isPartial);
    }
}

TEST(Navigation, AgentMeasuresItsPathAndFacesItsWay)
{
    Farm farm;
    farm.ann.SetSpeed(3);
    farm.ann.SetDestination({-2, 0, 2});
    farm.Step();
    // The straight line would be only 6.3 long, but the wall is in the way. Through the middle of
    // the doorway it is 5.7 + 2.8 = 8.5, and a little less for cutting close to the west post.
    EXPECT_NEAR(farm.ann.RemainingDistance(), 8.2f, 0.3f);

    farm.RunFor(1);
    EXPECT_NEAR(glm::length(farm.ann.Velocity()), 3, 0.05f);
    EXPECT_LT(AngleBetween(farm.ann.Object().Forward(), farm.ann.Velocity()), 1);

    const Vec3 heldAt = farm.ann.Object().Position();
    farm.ann.SetHeld(true);
    farm.RunFor(1);
    EXPECT_LT(Distance(farm.ann, heldAt), 0.01f);
    // Holding stops the agent but keeps its path: after a second at speed 3, about 8.2 - 3 = 5.2
    // is left.
    EXPECT_GT(farm.ann.RemainingDistance(), 4);
}

TEST(Navigation, AgentSwitchedOffForgetsItsPathAndStartsAgainFromTheMesh)
{
    Farm farm;
    farm.ann.SetDestination({0, 0, 8});
    farm.RunFor(0.5f);
    farm.ann.SetEnabled(false);
    farm.ann.Object().SetPosition({4, 0.8f, 4.3f});
    farm.RunFor(1);
    // Exactly zero: an agent that is switched off must not be pulled from the table to the mesh.
    EXPECT_EQ(Distance(farm.ann, {4, 0.8f, 4.3f}), 0);

    farm.ann.SetEnabled(true);
    farm.RunFor(1);
    // The table ends at z = 4 + 0.6 = 4.6, so the agent comes down on the floor just beyond it. It
    // stays there, having forgotten the way to (0, 0, 8).
    EXPECT_LT(Distance(farm.ann, {4, 0, 4.95f}), 0.15f);
}

TEST(Navigation, AgentsPassEachOtherInTheOpenAndInADoorway)
{
    // At x = 0 the two meet in the doorway, going between z = -3 and 3; at x = -1.5 they meet
    // north of the wall, between 2 and 8.
    for (const float x : {0.0f, -1.5f}) {
        Farm farm;
        const bool isInTheOpen = x != 0;
        const Vec3 south(x, 0, isInTheOpen ? 2 : -3);
        const Vec3 north = south + Vec3(0, 0, 6);
        farm.ann.Object().SetPosition(south);
        farm.bob.Object().SetPosition(north);
        farm.ann.SetDestination(north);
        farm.bob.SetDestination(south);

        float closest = Infinity;
        ASSERT_TRUE(farm.RunUntil(
            [&] {
                // Measured inside the condition, so that the distance is taken as they pass and
                // not only at the end.
                closest = std::min(closest, Distance(farm.ann, farm.bob.Object().Position()));
                return Distance(farm.ann, north) < 0.2f && Distance(farm.bob, south) < 0.2f;
            },
            8));
        // The distance counts only in the open, as the doorway leaves little room to step aside.
        EXPECT_TRUE(!isInTheOpen || closest > 0.5f) << closest;
    }
}
