/*
 * Drives a walking character and a falling key through small block-built levels and compares where
 * they end up with positions derived from the geometry. Yard builds the level, then Walk feeds the
 * controller one movement per frame, while Drop and Settle run the stage until the key stops
 * falling. Walk does not step the stage itself, so blocks stay put between calls unless a test
 * moves them. Many expected values are a wall face less the walker's radius of 0.3, or a surface
 * plus half the key's height, 0.01.
 */
#include "Engine/Core/Random.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/RigidBody.h"
#include "Tests/Support/Blocks.h"
#include "Tests/Support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tests;

namespace {

constexpr float FrameSeconds = Application::FrameSeconds;

/// A character at the origin, and a key that has not been dropped yet.
struct Yard : Stage {
    explicit Yard(const std::string& blocks)
        : Stage("[" + Ground() + blocks + R"(
        {"name": "Key", "active": false, "components": {"BoxCollider": {"size": [0.1, 0.02, 0.04]}, "RigidBody": {}}},
        {"name": "Walker", "components": {"CharacterController": {"center": [0, 0.9, 0], "radius": 0.3, "height": 1.8}}}])")
    {
    }

    // Downward speed is a constant 9.8 and does not build up from frame to frame, so standing
    // still still means pressing on the ground. The frame count is rounded, because the division
    // may land just beside a whole number.
    Vec3 Walk(Vec3 velocity, float seconds)
    {
        for (int frame = 0; frame < std::lround(seconds / FrameSeconds); ++frame)
            walker.Move((velocity - Axis::Up * 9.8f) * FrameSeconds);
        return walker.Object().Position();
    }

    // The key has to be active before it can fall, and it is moved before the first step so that
    // it falls from the given point.
    Vec3 Drop(Vec3 point)
    {
        key.Object().SetActive(true);
        key.Object().SetPosition(point);
        return Settle();
    }

    Vec3 Settle()
    {
        EXPECT_TRUE(RunUntil([&] { return !key.IsFalling(); }));
        return key.Object().Position();
    }

    CharacterController& walker = Get<CharacterController>("/Walker");
    RigidBody& key = Get<RigidBody>("/Key");
};

// Four walls whose inner faces lie exactly at the given distance from the origin: the centres are
// set back by 0.02, half their thickness. Their length of 9 makes them cross at the corners, which
// leaves no gaps.
std::string Cell(float half)
{
    return Block("North", {0, 2, half + 0.02f}, {9, 4, 0.04f}) + Block("South", {0, 2, -half - 0.02f}, {9, 4, 0.04f}) +
           Block("East", {half + 0.02f, 2, 0}, {0.04f, 4, 9}) + Block("West", {-half - 0.02f, 2, 0}, {0.04f, 4, 9});
}

} // namespace

TEST(Character, WalksAsFarAsTheLevelAllows)
{
    // The thin wall has its face at 1.99, so a radius of 0.3 stops the walker near 1.69, even at
    // 300 a second. The beam's underside is at 1.4, below the walker's height of 1.8. On the slope
    // of 60 degrees the round foot touches 0.3 * tan(30) = 0.17 before the foot of the slope at z
    // = 2, hence 1.82.
    const struct {
        const char* what;
        std::string blocks;
        Vec3 velocity;
        Vec3 end;
    } cases[] = {
        {"open ground", "", {0, 0, 3}, {0, 0, 6}},
        {"a thin wall, however fast", Block("Wall", {0, 1, 2}, {30, 2, 0.02f}), {0, 0, 300}, {0, 0, 1.68f}},
        {"along a wall", Block("Wall", {0, 1, 1}, {30, 2, 0.2f}), {2, 0, 2}, {4, 0, 0.59f}},
        {"into a corner", Cell(1), {2, 0, 3}, {0.69f, 0, 0.69f}},
        {"stairs",
         Stairs({0, 0, 1}, 8, 0.19f) + Block("Top", {0, 1.42f, 6.4f}, {2, 0.2f, 6}),
         {0, 0, 3},
         {0, 1.52f, 5.6f}},
        {"a kerb, slowly", Block("Kerb", {0, 0.14f, 2.4f}, {2, 0.28f, 4}), {0, 0, 0.5f}, {0, 0.28f, 1}},
        {"a ledge too high", Block("Ledge", {0, 0.2f, 3}, {2, 0.4f, 2}), {0, 0, 3}, {0, 0, 1.69f}},
        {"a low beam", Block("Beam", {0, 1.6f, 2.5f}, {2, 0.4f, 1}), {0, 0, 3}, {0, 0, 1.69f}},
        {"a slope too steep", Block("Roof", {0, 0, 2}, {4, 0, 9}, {-60, 0, 0}), {0, 0, 3}, {0, 0, 1.82f}},
    };
    for (const auto& [what, blocks, velocity, end] : cases) {
        Yard yard(blocks);
        const Vec3 reached = yard.Walk(velocity, 2);
        EXPECT_LT(glm::distance(reached, end), 0.1f) << what << ": " << reached.y << " high, " << reached.z << " far";
        EXPECT_TRUE(yard.walker.IsGrounded()) << what;
    }
}

TEST(Character, ClimbsARampAndDoesNotSlipBack)
{
    Yard yard(Block("Ramp", {0, 0, 1}, {4, 0.01f, 20}, {-30, 0, 0}));
    const Vec3 top = yard.Walk({0, 0, 3}, 2);
    EXPECT_GT(top.y, 2);
    // Five seconds without any input, with the downward pull still applied, must not move the
    // walker down the slope.
    EXPECT_LT(glm::distance(yard.Walk({}, 5), top), 0.01f);
}

TEST(Character, GivesWayToADoorButNotThroughAWall)
{
    Yard yard(Cell(1) + Block("Door", {0, 1, -0.5f}, {4, 2, 0.06f}));
    float furthest = 0;
    // The door advances 0.04 a frame and ends up against the north wall, so it finally overlaps
    // the walker. The maximum is kept because what counts is the furthest point reached at any
    // time, not the last one.
    for (float z = -0.5f; z < 1; z += 0.04f) {
        yard.Object("/Door").SetPosition({0, 1, z});
        furthest = std::max(furthest, yard.Walk({}, FrameSeconds).z);
    }
    EXPECT_NEAR(furthest, 0.69f, 0.02f);
}

TEST(Character, NeverLeavesARoomFullOfClutter)
{
    Yard yard(Cell(2) + Stairs({-1, 0, 0.6f}, 3, 0.2f) + Block("Crate", {1.2f, 0.3f, -1}, Vec3(0.6f), {20, 30, 40}) +
              Block("Leaning", {1.7f, 1, 1}, {0.05f, 3, 1}, {0, 10, 20}) +
              Block("Vane", {-1, 1, -1.4f}, {2, 2, 0.06f}));
    // A fixed seed repeats the same walk on each run, so the burst number in a failure message is
    // enough to find it again.
    RandomGenerator random(7);
    for (int burst = 0; burst < 3000; ++burst) {
        yard.Object("/Vane").SetRotation(AroundAxis(Axis::Up, 5.0f * burst));
        const Vec3 at = yard.Walk({random.Range(-9, 9), 0, random.Range(-9, 9)}, 0.1f);
        // The walls stand at 2, which leaves 2 - 0.3 = 1.7 for the walker's centre, plus a small
        // tolerance.
        ASSERT_TRUE(std::abs(at.x) < 1.701f && std::abs(at.z) < 1.701f && at.y > -0.001f && at.y < 1.5f)
            << burst << ": " << at.x << ", " << at.y << ", " << at.z;
    }
}

TEST(FallingBody, ComesToRestWhereItCanBePickedUp)
{
    const struct {
        const char* what;
        std::string blocks;
        Vec3 from;
        Vec3 end;
    } cases[] = {
        {"from inside the character", "", {0, 1.6f, 0}, {0, 0.01f, 0}},
        {"from high onto a thin shelf", Block("Shelf", {5, 1, 0}, {1, 0.002f, 1}), {5, 40, 0}, {5, 1.01f, 0}},
        {"into a wall", Block("Wall", {0, 1, 0.5f}, {4, 4, 0.2f}), {0, 1.6f, 0.55f}, {0, 0.01f, 0.34f}},
        {"beyond a wall", Cell(0.35f), {0, 1.6f, 0.5f}, {0, 0.01f, 0.29f}},
        {"from inside the floor", "", {5, -0.1f, 5}, {5, 0.01f, 5}},
        {"off the edge of the world", "", {30, 1, 0}, {30, 1, 0}},
    };
    for (const auto& [what, blocks, from, end] : cases) {
        Yard yard(blocks);
        const Vec3 rest = yard.Drop(from);
        EXPECT_LT(glm::distance(rest, end), 0.005f) << what << ": " << rest.y << " high, " << rest.z << " far";
    }
}

TEST(FallingBody, FallsAgainWithoutItsSupportAndIsNoObstacle)
{
    Yard yard(Block("Shelf", {0, 1, 2}, {1, 0.1f, 1}));
    EXPECT_NEAR(yard.Drop({0, 2, 2}).y, 1.06f, 0.005f);
    yard.Object("/Shelf").SetActive(false);
    EXPECT_NEAR(yard.Settle().y, 0.01f, 0.005f);

    // Enlarged 40 times, the key is 1.6 deep and lies across the path at z = 2. The walker still
    // covers the full 2 * 2 = 4.
    yard.key.Object().SetLocalScale(Vec3(40));
    EXPECT_NEAR(yard.Walk({0, 0, 2}, 2).z, 4, 0.01f);
}

TEST(Character, WalksOutThroughADoorThatHasPinnedItInANook)
{
    // A nook as wide as the walker, which a door closes as far as it can go.
    Yard yard(Block("North", {0, 2, 0.33f}, {2, 4, 0.04f}) + Block("East", {0.33f, 2, -1}, {0.04f, 4, 2.7f}) +
              Block("West", {-0.33f, 2, -1}, {0.04f, 4, 2.7f}) + Block("Door", {0, 1, -1}, {0.62f, 2, 0.06f}));
    for (float z = -1; z < -0.2f; z += 0.04f) {
        yard.Object("/Door").SetPosition({0, 1, z});
        yard.Walk({}, FrameSeconds);
    }
    const Vec3 pinned = yard.walker.Object().Position();
    // The walls leave 0.62 for a walker 0.6 wide, and the door ends with less room than that in
    // front of the back wall.
    ASSERT_GT(pinned.z, -0.1f);
    for (const Vec3 velocity : {Vec3(2, 0, 0), Vec3(-2, 0, 0), Vec3(0, 0, 2)})
        EXPECT_LT(glm::distance(yard.Walk(velocity, 0.5f), pinned), 0.05f) << "through a wall";
    // The way out leads through the door that overlaps the walker, so the door must not hold it
    // while the walls still do.
    EXPECT_LT(yard.Walk({0, 0, -2}, 1).z, -1);
}

TEST(Character, ClimbsStairsAtASlantInSlowFrames)
{
    // A frame of 0.1 s moves the walker 0.3 at once instead of in small steps. Walk is tied to
    // FrameSeconds, so the loop below calls Move itself. The top is at 8 * 0.19 = 1.52.
    for (const float frameSeconds : {FrameSeconds, 0.1f}) {
        Yard yard(Stairs({0, 0, 1}, 8, 0.19f) + Block("Top", {0, 1.42f, 6.4f}, {6, 0.2f, 6}));
        const Vec3 velocity = Normalized(Vec3(1, 0, 3)) * 3.0f;
        for (int frame = 0; frame < std::lround(2.5f / frameSeconds); ++frame)
            yard.walker.Move((velocity - Axis::Up * 9.8f) * frameSeconds);
        EXPECT_NEAR(yard.walker.Object().Position().y, 1.52f, 0.02f) << "frames of " << frameSeconds << " s";
    }
}
