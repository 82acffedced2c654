/*
 * Runs a table of four puzzles through the same steps: read the note for the code, open the
 * puzzle, then solve it, leave it, get caught at it or finish it by an ad. After each way out,
 * ExpectBackInControl checks that the player has the controls and the usual HUD again. A new
 * puzzle joins most of the tests by gaining a row in the table.
 */
#include "CodeBase/Player/IPlayerHandler.h"
#include "Engine/Localization/Localization.h"
#include "Tests/Support/Workshop.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

// One row of the table: the scene path to use, the widget that leaves the puzzle, and how to solve
// it. Solvers share one signature, so those that need no code ignore it.
struct Puzzle {
    const char* object;
    const char* exit;
    void (*solve)(Game&, LockCode);
    bool isSoldForAnAd;
};

const Puzzle Puzzles[] = {
    {"/Shop/Box/Lock", "InspectionView/Close", [](Game& game, LockCode code) { DialCode(game, "/Shop/Box", code); },
     true},
    {"/Shop/Wires/Board", "WireDrawingView/Exit", [](Game& game, LockCode) { DrawWires(game, "/Shop/Wires"); }, true},
    {"/Shop/Padlock", "StopTheBarMiniGameView/Exit", [](Game& game, LockCode) { PickLock(game); }, false},
    {"/Shop/Winch", "StopTheBarMiniGameView2/Exit", [](Game& game, LockCode) { CrankWinch(game); }, false},
};

LockCode LookUpCode(Workshop& shop)
{
    shop.player.Use("/Shop/Note");
    return ReadNote(shop, "/Shop/Note");
}

void ExpectBackInControl(Workshop& shop, const Puzzle& puzzle)
{
    // Closing may take time, so control gets up to a second to return; the widgets are checked
    // only after that.
    EXPECT_TRUE(shop.RunUntil([&] { return shop.HasControl(); }, 1));
    EXPECT_FALSE(IsShown(puzzle.exit));
    EXPECT_FALSE(IsShown("HUD/SpecialReward"));
    EXPECT_TRUE(IsShown("HUD/HintView"));
    EXPECT_TRUE(IsShown("InventoryView"));
}

TEST(Puzzles, EachIsSolvedByMouseAndByTouchAndThenStaysShut)
{
    for (const bool phone : {false, true}) {
        for (const Puzzle& puzzle : Puzzles) {
            SCOPED_TRACE(testing::Message() << puzzle.object << (phone ? " by touch" : " by mouse"));
            Workshop shop({.phone = phone});
            const LockCode code = LookUpCode(shop);

            shop.Open(puzzle.object);
            EXPECT_FALSE(shop.HasControl());
            EXPECT_FALSE(IsShown("InventoryView"));
            // The ad button belongs only to the rows marked as sold, so it must stay away from the
            // other two.
            EXPECT_EQ(IsShown("HUD/SpecialReward"), puzzle.isSoldForAnAd);
            EXPECT_FALSE(shop.IsSolved());

            puzzle.solve(shop, code);
            EXPECT_TRUE(shop.IsSolved());
            EXPECT_FALSE(shop.HasFailed());
            ExpectBackInControl(shop, puzzle);

            // A solved puzzle must not open again, so the player keeps control after using it.
            shop.Open(puzzle.object);
            EXPECT_TRUE(shop.HasControl());
        }
    }
}

TEST(Puzzles, OneThatWasLeftOrEndedByACatchCanStillBeSolved)
{
    for (const Puzzle& puzzle : Puzzles) {
        SCOPED_TRACE(puzzle.object);
        Workshop shop;
        const LockCode code = LookUpCode(shop);

        shop.Open(puzzle.object);
        Click(shop, puzzle.exit);
        ExpectBackInControl(shop, puzzle);

        // While it is still opening.
        shop.player.Use(puzzle.object);
        // Makes sure that the catch below interrupts an open puzzle; otherwise the checks after it
        // would prove nothing.
        ASSERT_TRUE(IsShown(puzzle.exit));
        shop.Service<CodeBase::Player::IPlayerHandler>().PlayerCaught();
        ExpectBackInControl(shop, puzzle);
        EXPECT_FALSE(shop.IsSolved());

        shop.Open(puzzle.object);
        puzzle.solve(shop, code);
        EXPECT_TRUE(shop.IsSolved());
    }
}

TEST(Puzzles, TheLockAndTheWiresAreFinishedByARewardedAd)
{
    for (const Puzzle& puzzle : Puzzles) {
        if (!puzzle.isSoldForAnAd)
            continue;
        SCOPED_TRACE(puzzle.object);
        Workshop shop;
        // The note is not read here: the ad solves the puzzle without the code.
        shop.Open(puzzle.object);
        FinishByAd(shop);
        ExpectBackInControl(shop, puzzle);
        EXPECT_TRUE(shop.IsSolved());
    }
}

TEST(Puzzles, TheirTextsFitInGerman)
{
    Workshop shop;
    Engine::Localization& localization = Engine::Localization::Current();
    // The locale is picked by its place in the list, so this relies on German being second.
    localization.Select(localization.Locales()[1]);
    for (const Puzzle& puzzle : Puzzles) {
        shop.Open(puzzle.object);
        EXPECT_EQ(ClippedTexts(), "") << puzzle.object;
        // The puzzle has to be left before the next one can be opened.
        Click(shop, puzzle.exit);
        ExpectBackInControl(shop, puzzle);
    }
}

} // namespace
} // namespace Tests
