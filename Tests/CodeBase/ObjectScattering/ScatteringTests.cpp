/*
 * Builds small rooms as scene text, scatters two items over them and compares the resulting scene
 * paths. RoomFor writes a room whose places accept given items, and Scatter loads it, runs the
 * system and returns paths and errors as one string, so a single comparison covers both. Tests
 * about chance repeat this over a fixed range of seeds.
 */
#include "CodeBase/ObjectScattering/ObjectScatteringSystem.h"
#include "Engine/Scene/DebugDrawing.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/Stage.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace Tests {
namespace {

using namespace CodeBase::ObjectScattering;

/// A room with a place for each digit of `targets`.
std::string RoomFor(const std::string& name, int maxItems, std::string_view targets)
{
    // The digit serves as both the z position and the target: '2' gives a place at (5, 0, 2) that
    // accepts the item "/2".
    std::string places;
    for (const char target : targets) {
        places += fmt::format(R"({{"position": [5, 0, {0}], "rotation": [0, 90, 0],
                                  "components": {{"ObjectScatteringPlace": {{"target": "/{0}"}}}}}},)",
                              target);
    }
    return fmt::format(R"({{"name": "{}", "components": {{"Room": {{"maxItems": {}}}}}, "children": {}}},)", name,
                       maxItems, ListOf(places));
}

/// The paths of the two items once they have been scattered, and then the errors.
std::string Scatter(const std::string& rooms, std::uint64_t seed = 1)
{
    Stage stage(ListOf(ItemsInReach({"Apple", "Bread"}) + rooms), {.seed = seed});
    const Engine::SceneObject& first = stage.Object("/1");
    const Engine::SceneObject& second = stage.Object("/2");
    const auto all = Engine::World::Current().FindAll<Room>();
    ObjectScatteringSystem(all).Construct();

    // An item that found no place has no parent and is skipped here. Otherwise item 1 must have
    // taken over the pose of its place: z is 1 for its digit, and the yaw of 90 degrees points it
    // along +x.
    if (first.Parent()) {
        EXPECT_LT(glm::distance(first.Position(), Engine::Vec3(5, 0, 1)), 0.001f);
        EXPECT_GT(first.Forward().x, 0.999f);
    }
    return first.Path() + ' ' + second.Path() + ' ' + stage.TakeErrors();
}

TEST(Scattering, TheItemWithFewestPlacesChoosesFirst)
{
    // Item 2 fits only in A, item 1 in A or B, and each room holds one item. Were item 1 to choose
    // first and take A, item 2 would be left over, so one arrangement must come out for every
    // seed.
    for (std::uint64_t seed = 1; seed <= 10; ++seed)
        EXPECT_EQ(Scatter(RoomFor("A", 1, "12") + RoomFor("B", 1, "1"), seed), "/B/1-Place/1 /A/2-Place/2 ");
}

TEST(Scattering, AnItemWithoutRoomIsReportedAndStays)
{
    // "Full" has places for both items but a limit of 0, so only A can take one. The path "/2"
    // shows that the other item stayed at the root.
    const std::string result = Scatter(RoomFor("A", 1, "12") + RoomFor("Full", 0, "12"));
    EXPECT_TRUE(result.starts_with("/A/1-Place/1 /2 ")) << result;
    EXPECT_NE(result.find("failed to distribute the item 2"), std::string::npos) << result;
}

TEST(Scattering, APlaceOutlinesItsItemInGreyOnlyUnderTheDebugDrawOption)
{
    for (const bool debugDraw : {false, true}) {
        const Stage stage(ListOf(ItemsInReach({"Apple"}) + RoomFor("A", 1, "1")),
                          {.adjust = [=](Engine::Options& options) { options.debugDraw = debugDraw; }});
        Engine::World::Current().DrawDebug();
        const auto isGreyAndThere = [](const Engine::DebugDrawing::Segment& line) {
            return glm::distance(line.from, Engine::Vec3(5, 0, 1)) < 0.3f && line.color.r == line.color.b;
        };
        // Comparing with the option itself checks absence in the first round and presence in the
        // second.
        EXPECT_EQ(std::ranges::any_of(Engine::DebugDrawing::Current().Segments(), isGreyAndThere), debugDraw);
    }
}

TEST(Scattering, ARoomIsAsLikelyAsItHasPlaces)
{
    int inA = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed)
        inA += Scatter(RoomFor("A", 1, "111") + RoomFor("B", 1, "1"), seed).starts_with("/A");
    // A owns 3 of the 4 places for item 1, so about 200 * 3 / 4 = 150 seeds should land there; an
    // even choice between rooms would give about 100. Item 2 has no place, but its error comes
    // after the part that is compared.
    EXPECT_NEAR(inA, 150, 20);
}

} // namespace
} // namespace Tests
