/*
 * Plays through the two holiday puzzles: pumpkin pieces that are gathered to light a lantern, and
 * a winter counter that opens an ending at its total. The pumpkin tests read the pieces from the
 * world, since each piece lies at one of several places and is found through its parent. Broken
 * pumpkin data is tried both in the scene check and in a running game.
 */
#include "CodeBase/Endings/ISceneEndingHandler.h"
#include "CodeBase/Halloween/PuzzlePart.h"
#include "CodeBase/Halloween/PuzzlePlace.h"
#include "CodeBase/Winter/WinterHandler.h"
#include "Engine/Scene/DebugDrawing.h"
#include "Engine/UI/CanvasGroup.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/Widgets.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace Tests {
namespace {

using namespace CodeBase;

constexpr char Night[] = R"({"template": "Level/Endings"}, {"template": "Level/Pumpkins"},)";

TEST(Pumpkins, GatheringThePiecesLightsTheLanternThatEndsTheNight)
{
    Game game(ListOf(Night));
    const Engine::SceneObject& lit = game.Object("/Pumpkins/Lantern/Lit");
    std::set<const Engine::SceneObject*> places;
    for (const auto& part : Engine::World::Current().FindAll<Halloween::PuzzlePart>()) {
        Engine::SceneObject& piece = part->Object();
        // The insertion fails if the place is taken already, so no two pieces may share one. The
        // set also counts the pieces gathered so far.
        EXPECT_TRUE(places.insert(piece.Parent()).second);
        EXPECT_EQ(piece.Position(), piece.Parent()->Position());
        // Parts count from zero and pictures from one, so part 0 lights Piece1.
        const std::string picture = fmt::format("HalloweenView/Piece{}", part->PartIndex() + 1);
        EXPECT_FALSE(IsShown(picture));

        // There is no upper floor here.
        piece.SetPosition(piece.Position() * Engine::Vec3(1, 0, 1));
        // Stands one unit in front of the piece, so that it is within reach.
        game.player.PlaceAt(piece.Position() + piece.Forward());
        game.player.Use(piece.Path());
        EXPECT_FALSE(piece.IsActive());
        EXPECT_TRUE(IsShown(picture));
        EXPECT_EQ(TextOf("HalloweenView/Count"), fmt::format("{}/4", places.size()));
    }
    // The lantern waits for about a second and a half after the last piece: it is dark at 1.4
    // seconds and lit at 1.6.
    game.RunFor(1.4f);
    EXPECT_FALSE(lit.IsActive());
    game.RunFor(0.2f);
    EXPECT_TRUE(lit.IsActive());

    game.player.PlaceAt({0, 0, -9});
    game.player.WalkTo("/Pumpkins/Lantern", 1.5f);
    EXPECT_TRUE(game.RunUntil([&] { return game.Service<Endings::ISceneEndingHandler>().HasEndingStarted(); }, 1));
}

TEST(Pumpkins, TooFewPlacesOrAPieceThatThePictureLacksAreReportedAndLogged)
{
    // Each case is a change to the template and the fault it should cause. The first leaves one
    // place for four parts; the second gives a part the index 4, while the pictures end at index
    // 3.
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": {"PuzzleHandler": {"places": ["Places/Well"]}})", "places: are fewer than the parts"},
        {R"("overrides": {"Piece1": {"components": {"PuzzlePart": {"partIndex": 4}}}})", "names no piece"},
    };
    for (const auto& [change, fault] : cases) {
        const std::string objects =
            fmt::format(R"({{"template": "Level/Endings"}}, {{"template": "Level/Pumpkins", {}}},)", change);
        EXPECT_THAT(FaultsOfScene(objects), testing::HasSubstr(fault));
        // The same fault must only be logged when the game runs, so building the scene has to
        // succeed.
        Game survivesIt(ListOf(objects));
        EXPECT_THAT(survivesIt.TakeErrors(), testing::HasSubstr(fault));
    }
}

TEST(Pumpkins, EveryPlaceOutlinesAPieceInBlueUnderTheDebugDrawOption)
{
    const Game game(R"([{"template": "Level/Endings"}, {"template": "Level/Pumpkins"}])",
                    {.adjust = [](Engine::Options& options) { options.debugDraw = true; }});
    Engine::World::Current().DrawDebug();
    for (const auto& place : Engine::World::Current().FindAll<CodeBase::Halloween::PuzzlePlace>()) {
        // It is enough that one line starts within half a unit of the place and has more blue than
        // red.
        EXPECT_TRUE(std::ranges::any_of(Engine::DebugDrawing::Current().Segments(), [&](const auto& line) {
            return glm::distance(line.from, place->Object().Position()) < 0.5f && line.color.b > line.color.r;
        })) << place->Object().Path();
    }
}

TEST(WinterCounter, PopsUpAndOpensItsEndingAtTheTotalAndCountsOn)
{
    Game game(R"([{"name": "Ending", "active": false},
                  {"name": "Fir", "template": "Puzzles/WinterCounter", "arguments": {"ending": "/Ending"}}])");
    const auto& panel = game.Get<Engine::CanvasGroup>("/Fir/WinterView");
    for (int count = 1; count <= 4; ++count) {
        // The panel must have gone again before the next count, which is what the five seconds at
        // the end of the loop are for.
        EXPECT_EQ(panel.Alpha(), 0);
        game.Get<Winter::WinterHandler>("/Fir").IncrementCounter();
        game.RunFor(1);
        EXPECT_EQ(panel.Alpha(), 1);
        EXPECT_EQ(TextOf("WinterView/Count"), fmt::format("{}/3", count));
        // The ending opens at the third count and stays open at the fourth, where the text reads
        // "4/3".
        EXPECT_EQ(game.Object("/Ending").IsActive(), count >= 3);
        game.RunFor(5);
    }
}

} // namespace
} // namespace Tests
