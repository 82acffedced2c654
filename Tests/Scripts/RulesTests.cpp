/*
 * Checks the chess rules without scenes or input, on positions read from text. Moves are played
 * straight on a Position, or through a Search where many must be made and undone, and the outcome
 * is compared as ranks, legality, counts or material. White's pieces are the capitals, and the
 * fields after the ranks give the castling rights and the en passant square.
 */
#include "Engine/Core/Log.h"
#include "Scripts/Opponent/Search.h"
#include "Scripts/Rules/Attacks.h"
#include "Tests/Support/ChessNotation.h"

#include <gtest/gtest.h>

using namespace ChessNotation;

namespace {

// Counts the lines of play of the given length by trying every legal move and undoing it. From the
// start, white's 20 moves with 20 replies each give 400 at depth 2.
long CountMoves(Search& search, bool isWhite, int depth)
{
    if (depth == 0)
        return 1;

    long count = 0;
    // The loop runs over a copy of the list, because captures and their undoing change the
    // original.
    for (Chessman* piece : std::vector(search.Board().ActiveChessmans)) {
        if (piece->isWhite != isWhite)
            continue;
        for (const Square to : piece->PossibleMoves()) {
            // The depth also tells Undo which move to take back. It differs at each level, so
            // nested moves don't mix up their records.
            search.Move(*piece, to, depth);
            count += CountMoves(search, !isWhite, depth - 1);
            search.Undo(depth);
        }
    }
    return count;
}

/// Plays a move written like "e2e4".
State Play(Position& position, std::string_view move)
{
    return position.Play(*position.At(ReadSquare(move.substr(0, 2))), ReadSquare(move.substr(2)));
}

// The first square must hold a piece, as the pointer found there is used unchecked.
bool IsLegal(const Position& position, std::string_view move)
{
    return position.At(ReadSquare(move.substr(0, 2)))->PossibleMoves().Contains(ReadSquare(move.substr(2)));
}

} // namespace

TEST(ChessRules, MoveCounts)
{
    // White moves first in each position. The depths end before any pawn can promote. Beyond that
    // the counts would fall short of the usual ones, since pawns here become queens only.
    const struct {
        std::string_view position;
        std::vector<long> countsByDepth;
    } cases[] = {
        {Start, {20, 400, 8902, 197281}},
        {Middlegame, {48, 2039, 97862}},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 - -", {14, 191, 2812, 43238, 674624}},
    };
    for (const auto& [position, countsByDepth] : cases) {
        Search search(ReadPosition(position));
        int depth = 0;
        for (const long count : countsByDepth)
            EXPECT_EQ(CountMoves(search, true, ++depth), count) << position << " at depth " << depth;
    }
}

TEST(ChessRules, ResetSetsUpAFreshStartPosition)
{
    // An en passant square and missing pieces are there for Reset to clear up.
    Position position = ReadPosition("4k3/8/8/3pP3/8/8/8/4K3 - d6");
    position.Reset();

    EXPECT_EQ(RanksOf(position), RanksOf(ReadPosition(Start)));
    // Squares count x from the h-file and y from the eighth rank, so e1 is (3, 7) and a8 is (7,
    // 0).
    EXPECT_EQ(position.WhiteKing->Place(), (Square{3, 7}));
    EXPECT_EQ(position.BlackRook2->Place(), (Square{7, 0}));
    EXPECT_EQ(position.EnPassant, NoSquare);
    EXPECT_EQ(position.ActiveChessmans.size(), 32u);
}

TEST(ChessRules, EnPassantAndCastlingDependOnWhatCameBefore)
{
    // The ranks alone can't decide these cases. A rook that went h1h2 and back stands where it
    // began, yet the right to castle is gone.
    const struct {
        const char* what;
        std::string_view position;
        std::vector<std::string_view> played;
        std::string_view move;
        bool isLegal;
    } cases[] = {
        {"en passant takes a checking pawn", "4k3/3p4/8/4P3/4K3/8/8/8 - -", {"d7d5"}, "e5d6", true},
        {"en passant would bare the king", "4k3/3p4/8/K3P2r/8/8/8/8 - -", {"d7d5"}, "e5d6", false},
        {"en passant has lapsed", "4k3/3p4/8/4P3/8/8/8/4K3 - -", {"d7d5", "e1e2", "e8e7"}, "e5d6", false},
        {"the other rook was captured", "4k3/8/8/8/8/6n1/8/R3K2R KQ -", {"g3h1"}, "e1c1", true},
        {"the rook was captured", "4k3/8/8/8/8/6n1/8/R3K2R KQ -", {"g3h1"}, "e1g1", false},
        {"another rook took its corner", "4k3/8/7R/8/8/6n1/8/4K2R K -", {"g3h1", "h6h1"}, "e1g1", false},
        {"the rook has come back", "4k3/8/8/8/8/8/8/4K2R K -", {"h1h2", "h2h1"}, "e1g1", false},
        {"the king has come back", "4k3/8/8/8/8/8/8/4K2R K -", {"e1e2", "e2e1"}, "e1g1", false},
    };
    for (const auto& test : cases) {
        Position position = ReadPosition(test.position);
        for (const std::string_view move : test.played)
            Play(position, move);
        EXPECT_EQ(IsLegal(position, test.move), test.isLegal) << test.what;
        // A copy must carry the rights and the en passant square along, not just the pieces.
        EXPECT_EQ(IsLegal(Position(position), test.move), test.isLegal) << test.what << ", on a copy";
    }
}

TEST(ChessRules, PawnsPromoteToQueensAndComeBack)
{
    constexpr std::string_view Before = "r3k3/1P6/8/8/8/8/6p1/4K3 q -";
    // The balance is black's material minus white's: a pawn counts 10, a rook 50, a queen 90.
    // Before the move the pawns cancel out and black's rook leaves 50. After b7a8 black has a pawn
    // against a queen, 10 - 90 = -80. After g2g1 black has a rook and a queen against a pawn, 140
    // - 10 = 130.
    const struct {
        std::string_view move;
        std::string_view after;
        int balance;
    } cases[] = {
        {"b7a8", "Q3k3/8/8/8/8/8/6p1/4K3", -80},
        {"g2g1", "r3k3/1P6/8/8/8/8/8/4K1q1", 130},
    };
    for (const auto& [move, after, balance] : cases) {
        Position position = ReadPosition(Before);
        const State state = Play(position, move);
        EXPECT_EQ(RanksOf(position), after);
        EXPECT_EQ(position.MaterialBalance(), balance);

        // Taking back must revive the captured rook and turn the queen into a pawn again.
        position.TakeBack(state);
        EXPECT_EQ(RanksOf(position), RanksOf(ReadPosition(Before)));
        EXPECT_EQ(position.ActiveChessmans.size(), 5u);
        EXPECT_EQ(position.MaterialBalance(), 50);
    }
}

TEST(ChessRules, TheFirstAttackerIsFoundAndNamed)
{
    // Each position is that of a white king on d4.
    const struct {
        std::string_view position;
        std::string_view attacker;
        std::string_view logged;
    } cases[] = {
        {"3r3k/8/8/1n6/q2K3r/8/8/3r4 - -", "d8", "Threat from Rook/Queen Down"},
        {"7k/8/8/1n6/q2K3r/8/8/3r4 - -", "a4", "Threat from Rook/Queen Right"},
        {"7k/8/8/8/3K3r/8/8/3r4 - -", "h4", "Threat from Rook/Queen Left"},
        {"7k/b7/8/8/3K4/8/8/3r4 - -", "d1", "Threat from Rook/Queen Up"},
        {"7k/b5b1/8/8/3K4/8/8/q5b1 - -", "a7", "Threat from Bishup/Queen LR Down"},
        {"7k/6b1/8/8/3K4/8/8/q5b1 - -", "a1", "Threat from Bishup/Queen LR Up"},
        {"7k/6b1/8/8/3K4/8/8/6b1 - -", "g7", "Threat from Bishup/Queen RL Down"},
        {"7k/8/8/1n6/3K4/8/8/6b1 - -", "g1", "Threat from Bishup/Queen RL Up"},
        {"7k/8/8/1n6/3K4/2p5/8/8 - -", "b5", "Threat from Knight"},
        {"7k/8/8/1n2p3/3K4/8/8/8 - -", "e5", ""},
    };
    for (const auto& test : cases) {
        std::string logged;
        // The logger gathers lines only while it lives, so each case starts with an empty text.
        const Engine::Logger logger(Engine::LogLevel::Information, [&](auto, auto line) { logged += line; });
        const Position position = ReadPosition(test.position);

        // Pieces are compared by address, so both sides must ask the same position.
        EXPECT_EQ(FindAttacker(position, ReadSquare("d4"), true), position.At(ReadSquare(test.attacker)))
            << test.position;
        EXPECT_EQ(logged, test.logged);
    }
}
