/*
 * Lets the computer choose black's reply in small positions and checks the choice. Since a random
 * generator shuffles its moves, RepliesTo repeats the search with several seeds and gathers the
 * different answers. A set of one move thus means that the shuffle made no difference, and an
 * empty set that no reply was found.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Opponent/Search.h"
#include "Tests/Support/ChessNotation.h"

#include <gtest/gtest.h>

#include <set>

using namespace ChessNotation;

namespace {

using Moves = std::set<std::string>;

/// Every move, written like "e7e5", that some shuffle makes the computer play.
Moves RepliesTo(std::string_view text)
{
    constexpr int Shuffles = 12;
    const Position position = ReadPosition(text);

    Moves replies;
    for (int seed = 0; seed < Shuffles; ++seed) {
        Engine::RandomGenerator random(seed);
        // Each seed gets a new Search, so nothing carries over from the one before.
        if (const auto reply = Search(position).FindReply(random)) {
            EXPECT_TRUE(position.At(reply->from)->PossibleMoves().Contains(reply->to)) << text;
            replies.insert(NameOf(reply->from) + NameOf(reply->to));
        }
    }
    return replies;
}

} // namespace

TEST(ChessSearch, FindsTheMove)
{
    // In the case of equal targets the lone king on d5 goes to e6: the e-file has the lowest x
    // within reach, as x counts from the h-file, and e6 the lowest y on it.
    const struct {
        const char* what;
        std::string_view position;
        Moves replies;
    } cases[] = {
        {"takes a free queen", "rnbqkb1r/pppp1ppp/5n2/4p2Q/4P3/8/PPPP1PPP/RNB1KBNR KQkq -", {"f6h5"}},
        {"forks king and queen", "6k1/8/8/8/1n6/8/8/Q3K3 - -", {"b4c2"}},
        {"mates rather than take a knight", "4r1k1/5ppp/1p6/N7/8/8/5PPP/7K - -", {"e8e1"}},
        {"captures en passant", "7k/8/8/8/pP6/8/8/7K - b3", {"a4b3"}},
        {"equal targets go by x, then y", "8/8/8/3k4/8/8/8/K7 - -", {"d5e6"}},
        {"moves when far ahead", "qqqq3k/8/8/8/8/8/N5PP/7K - -", {"a8a2"}},
        {"moves when far behind", "7k/8/8/8/8/8/PPPPPP2/QQQQK1R1 - -", {"h8h7"}},
        {"moves when every move loses", "7k/5K2/8/8/8/8/8/R7 - -", {"h8h7"}},
        {"has no move when mated", "R6k/6pp/8/8/8/8/8/K7 - -", {}},
        {"has no move when stalemated", "7k/5Q2/8/8/8/8/8/K7 - -", {}},
    };
    for (const auto& [what, position, replies] : cases)
        EXPECT_EQ(RepliesTo(position), replies) << what;
}

TEST(ChessSearch, TheShuffleVariesEqualMoves)
{
    EXPECT_GT(RepliesTo(Start).size(), 3u);
}

TEST(ChessSearch, LogsItsChoiceAndLeavesItsBoardAsItWas)
{
    std::string lastLine;
    const Engine::Logger logger(Engine::LogLevel::Information, [&](auto, auto line) { lastLine = line; });
    const Position position = ReadPosition("7k/8/8/8/8/8/1p6/R5K1 - -");
    Engine::RandomGenerator random(1);

    Search search(position);
    search.FindReply(random);

    // The pawn takes the rook on a1, which is (7, 7), and becomes a queen. White has only a king
    // left, so the balance is 90.
    EXPECT_EQ(lastLine, "Pawn to (7, 7) 90\n");
    EXPECT_EQ(RanksOf(search.Board()), RanksOf(position));
    EXPECT_EQ(search.Board().ActiveChessmans.size(), position.ActiveChessmans.size());
}
