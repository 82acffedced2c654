/*
 * Plays the whole chess program through clicks and keys, and compares its board, models, lit tiles
 * and log with what the rules allow. ChessGame wraps a stage with the chess assets: clicks go
 * through the real input and let the computer answer, while Replay sets up a position by calling
 * the BoardManager directly. GoToBoard must come before anything that touches the board, since the
 * BoardManager exists only in that scene.
 */
#include "Engine/Assets/AssetFiles.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Platform/Device.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Board/BoardSpace.h"
#include "Scripts/ChessTypes.h"
#include "Scripts/Screens/PauseMenu.h"
#include "Tests/Support/ChessNotation.h"
#include "Tests/Support/Shell.h"
#include "Tests/Support/Widgets.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace Tests {
namespace {

using namespace ChessNotation;

constexpr std::string_view WhiteIsMated = "f2f3 e7e5 g2g4 d8h4";
constexpr std::string_view BlackIsMated = "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7";
// Black ends up without a legal move but not in check, which this game counts as a win for white.
constexpr std::string_view BlackCannotMove =
    "e2e3 a7a5 d1h5 a8a6 h5a5 h7h5 h2h4 a6h6 a5c7 f7f6 c7d7 e8f7 d7b7 d8d3 b7b8 d3h7 b8c8 f7g6 c8e6";

struct Move {
    Square from;
    Square to;
};

/// The chess program with its own assets. It starts on the welcome screen.
class ChessGame : public Stage {
public:
    explicit ChessGame(std::uint64_t seed = 1, bool verbose = true)
        : Stage(Setup{.extraTypes = RegisterChessTypes, .seed = seed, .adjust = [verbose](Engine::Options& options) {
                          options.assetFolders = {Engine::FindFolderNearProgram("Assets/Chess")};
                          options.verbose = verbose;
                      }})
    {
        Step();
    }

    void Press(std::string_view button)
    {
        // Every screen on which a button is pressed is thereby also checked for texts that do not
        // fit.
        EXPECT_EQ(ClippedTexts(), "");
        Click(*this, button);
        Step(2);
    }

    void GoToBoard()
    {
        Press("Start");
        Press("Play");
    }

    /// The computer answers a move before this returns.
    void ClickSquare(Square square) { ClickAt(*this, Engine::Camera::Main()->WorldToScreenPoint(CentreOf(square))); }

    void ClickSquares(std::string_view names)
    {
        std::istringstream words{std::string(names)};
        for (std::string name; words >> name;)
            ClickSquare(ReadSquare(name));
    }

    /// Plays both sides' moves, such as "e2e4 e7e5", without a frame in which the computer could have its say.
    void Replay(std::string_view moves)
    {
        // No step is made between the moves, so the selection and its allowed moves are filled in
        // here as a click would have done.
        BoardManager& manager = *BoardManager::Instance;
        std::istringstream words{std::string(moves)};
        for (std::string move; words >> move;) {
            // Of "e2e4", the first two letters give the piece's square and substr(2) gives the
            // target, "e4".
            manager.SelectedChessman = Board().At(ReadSquare(move));
            manager.allowedMoves = manager.SelectedChessman->PossibleMoves();
            ASSERT_TRUE(manager.allowedMoves.Contains(ReadSquare(move.substr(2)))) << move;
            manager.MoveChessman(ReadSquare(move.substr(2)));
        }
    }

    // The reference is into the live board, so it changes with each move and must not be kept once
    // the scene is left.
    const Position& Board() const { return BoardManager::Instance->Board(); }

    /// Such as "Blue e3, Yellow e2", in alphabetical order.
    std::string LitTiles() const { return fmt::format("{}", fmt::join(ShownUnder("/Highlights"), ", ")); }

    // Compares the shown models with the pieces on the board, both written like "WhitePawn e2".
    // Multisets are used so that two equal models on one square do not pass for one.
    void ExpectModelsOnTheirSquares() const
    {
        std::multiset<std::string> pieces;
        for (const Chessman* piece : Board().ActiveChessmans)
            pieces.insert(
                fmt::format("{}{} {}", piece->isWhite ? "White" : "Black", piece->Name(), NameOf(piece->Place())));
        EXPECT_EQ(ShownUnder("/Chessmen"), pieces);
    }

private:
    std::multiset<std::string> ShownUnder(std::string_view path) const
    {
        std::multiset<std::string> shown;
        for (const auto& child : Object(path).Children()) {
            if (child->IsActive())
                shown.insert(child->Name() + " " + NameOf(SquareUnder(child->Position())));
        }
        return shown;
    }
};

// The moves are gathered in a list of their own, so a caller may play them on the position without
// disturbing a loop over its pieces.
std::vector<Move> LegalMoves(const Position& position, bool isWhite)
{
    std::vector<Move> moves;
    for (Chessman* piece : position.ActiveChessmans) {
        if (piece->isWhite != isWhite)
            continue;
        for (const Square to : piece->PossibleMoves())
            moves.push_back({piece->Place(), to});
    }
    return moves;
}

/// The ranks after each of black's legal replies to white's move; if there is none, after that move itself.
std::set<std::string> OutcomesOf(Position position, Move move)
{
    // The position is a copy, so trying out moves leaves the live board alone.
    position.Play(*position.At(move.from), move.to);
    std::set<std::string> outcomes;
    for (const Move reply : LegalMoves(position, false)) {
        const State state = position.Play(*position.At(reply.from), reply.to);
        outcomes.insert(RanksOf(position));
        // Each reply must be taken back before the next, since all of them start from the same
        // position.
        position.TakeBack(state);
    }
    return outcomes.empty() ? std::set{RanksOf(position)} : outcomes;
}

TEST(ChessGame, TheAssetsAreSound)
{
    const TemporaryFolder profile;
    const ShellResult run = RunShell("tiptoe-chess --check --profile " + profile.Path());
    EXPECT_EQ(run.status, 0) << run.output;
}

// White moves at random and the computer answers as it likes. The test can't foretell the answer,
// only that it is one of the legal ones.
TEST(ChessGame, RandomClicksGetLegalRepliesUntilTheGameEnds)
{
    constexpr int Games = 8;
    constexpr int MostMoves = 300;
    for (int seed = 1; seed <= Games; ++seed) {
        SCOPED_TRACE(seed);
        // Each game has its own seed and runs without the verbose log.
        ChessGame game(seed, false);
        game.GoToBoard();
        Engine::RandomGenerator random(seed);

        for (int turn = 0; turn < MostMoves && !IsShown("GameOver"); ++turn) {
            const std::vector<Move> moves = LegalMoves(game.Board(), true);
            // While the game is not over, white must have a move.
            ASSERT_FALSE(moves.empty());
            const Move move = moves[random.Next(static_cast<int>(moves.size()))];
            // Worked out before the clicks, because the second click already brings the computer's
            // reply.
            const std::set<std::string> outcomes = OutcomesOf(game.Board(), move);

            game.ClickSquare(move.from);
            game.ClickSquare(move.to);
            ASSERT_THAT(outcomes, testing::Contains(RanksOf(game.Board())));
            game.ExpectModelsOnTheirSquares();
        }
        // A game that is still going after the 300 moves fails here.
        EXPECT_TRUE(IsShown("GameOver"));
        EXPECT_TRUE(LegalMoves(game.Board(), BoardManager::Instance->isWhiteTurn).empty());
    }
}

TEST(ChessGame, ClicksLightTheTiles)
{
    // Blue marks a plain move, red a capture, purple en passant or castling, and yellow the
    // selected piece. A click on another of white's own pieces only drops the selection, so g1
    // needs a second click to be chosen. In the last case c4 does not block the bishop's check as
    // c3 would, so the move is refused and only the check stays lit.
    const struct {
        std::string_view moves, clicks, lit;
    } cases[] = {
        {"", "e2", "Blue e3, Blue e4, Yellow e2"},
        {"", "e4 e7", ""},
        {"", "e2 g1", ""},
        {"", "e2 g1 g1", "Blue f3, Blue h3, Yellow g1"},
        {"", "e2 i4", "Blue e3, Blue e4, Yellow e2"}, // On the frame, beside the h-file.
        {"e2e4 f7f6 e4e5 d7d5", "e5", "Blue e6, Purple d6, Red f6, Yellow e5"},
        {"e2e4 a7a6 f1b5 h7h6 g1f3 a6a5 e4e5 h6h5 b5a4 h5h4", "e1", "Blue e2, Blue f1, Purple g1, Yellow e1"},
        {"d2d4 e7e6 h2h3 f8b4", "", "Check e1"},
        {"d2d4 e7e6 h2h3 f8b4", "c2", "Blue c3, Check e1, Yellow c2"},
        {"d2d4 e7e6 h2h3 f8b4", "c2 c4", "Check e1"},
    };
    for (const auto& [moves, clicks, lit] : cases) {
        ChessGame game;
        game.GoToBoard();
        game.Replay(moves);
        game.ClickSquares(clicks);
        EXPECT_EQ(game.LitTiles(), lit) << moves << " / " << clicks;
    }
}

TEST(ChessGame, ModelsFollowEnPassantPromotionAndCastling)
{
    ChessGame game;
    game.GoToBoard();
    // White takes en passant with e5d6, promotes with c7b8 and castles with e1g1, so a pawn
    // vanishes beside its captor, a pawn turns into a queen, and a rook moves along with its king.
    game.Replay("e2e4 h7h6 e4e5 d7d5 e5d6 h6h5 d6c7 h5h4 c7b8 h4h3 g1f3 a7a6 f1e2 a6a5 e1g1");
    EXPECT_EQ(RanksOf(game.Board()), "rQbqkbnr/1p2ppp1/8/p7/8/5N1p/PPPPBPPP/RNBQ1RK1");
    game.ExpectModelsOnTheirSquares();
}

TEST(ChessGame, TheSideThatCannotMoveLosesAndTheComputerRests)
{
    // The third case lights no Check tile, as black is merely out of moves there.
    const struct {
        std::string_view moves, winner, lit;
    } cases[] = {
        {WhiteIsMated, "Black", "Check e1, Red h4"},
        {BlackIsMated, "White", "Check e8, Red c4, Red f7"},
        {BlackCannotMove, "White", "Red e6, Red h4"},
    };
    for (const auto& [moves, winner, lit] : cases) {
        SCOPED_TRACE(moves);
        ChessGame game;
        game.GoToBoard();
        game.Replay(moves);
        EXPECT_TRUE(game.Logged("CheckMate"));
        // The average stays 0 because Replay never let the computer think.
        EXPECT_TRUE(game.Logged("Average Response Time of computer (in seconds): 0"));

        // A search would log the threats that it meets.
        const std::size_t lines = game.LogLines().size();
        // Were the computer still to move after the end, these frames would add lines to the log.
        game.Step(5);
        EXPECT_EQ(game.LogLines().size(), lines);
        EXPECT_EQ(TextOf("Winner"), fmt::format("{} Team Wins!!", winner));
        EXPECT_EQ(game.LitTiles(), lit);
        // The end of the game stops the clock, and leaving for the menu has to start it again, or
        // the next game would stand still.
        EXPECT_EQ(Engine::Time::Scale(), 0);

        game.Press("Menu");
        EXPECT_TRUE(game.Logged(fmt::format("{} team wins", winner)));
        EXPECT_EQ(Engine::World::Current().SceneIndex(), 0);
        EXPECT_EQ(Engine::Time::Scale(), 1);
        EXPECT_FALSE(BoardManager::Instance);
    }
}

TEST(ChessGame, EscapePausesAndANewBoardStartsUnpaused)
{
    ChessGame game;
    // The flag, the screen and the clock must agree at every stage.
    const auto expectPaused = [](bool paused, std::string_view when) {
        EXPECT_EQ(PauseMenu::GameIsPaused, paused) << when;
        EXPECT_EQ(IsShown("Pause"), paused) << when;
        EXPECT_EQ(Engine::Time::Scale(), paused ? 0 : 1) << when;
    };
    game.GoToBoard();
    game.hands.Press(Engine::Key::Escape);
    expectPaused(true, "after Escape");
    game.hands.Press(Engine::Key::Escape);
    expectPaused(false, "after a second Escape");

    // The selection made here has to outlast the pause, as the tiles below show.
    game.ClickSquares("e2");
    game.hands.Press(Engine::Key::Escape);
    game.Press("Options");
    EXPECT_TRUE(game.Logged("Loading Options.."));
    game.Press("Resume");
    expectPaused(false, "after Resume");
    EXPECT_EQ(game.LitTiles(), "Blue e3, Blue e4, Yellow e2");

    // Leaves for the menu while paused on a finished game. The paused flag is not tied to one
    // board, so a new board must find it cleared.
    game.Replay(WhiteIsMated);
    game.hands.Press(Engine::Key::Escape);
    game.Press("Menu");
    game.GoToBoard();
    expectPaused(false, "on a new board");
}

TEST(ChessGame, ThePauseMenuAndTheGameOverScreenHoldTheBoard)
{
    // The clicks would make a whole move, select a piece, or touch a finished game.
    const struct {
        std::string_view moves;
        bool pause;
        std::string_view clicks;
    } cases[] = {
        {"e2e4 e7e5", true, "f1 c4"},
        {"e2e4 e7e5", true, "f1"},
        {WhiteIsMated, false, "e2"},
    };
    for (const auto& [moves, pause, clicks] : cases) {
        SCOPED_TRACE(fmt::format("{} / {}", moves, clicks));
        ChessGame game;
        game.GoToBoard();
        game.Replay(moves);
        if (pause)
            game.hands.Press(Engine::Key::Escape);
        const std::string ranks = RanksOf(game.Board());
        const std::string lit = game.LitTiles();

        game.ClickSquares(clicks);
        EXPECT_EQ(RanksOf(game.Board()), ranks);
        EXPECT_EQ(game.LitTiles(), lit);
        // Still white's turn in every case: both replays end with a move by black.
        EXPECT_TRUE(BoardManager::Instance->isWhiteTurn);
        EXPECT_FALSE(BoardManager::Instance->SelectedChessman);

        if (pause) {
            game.hands.Press(Engine::Key::Escape);
            game.ClickSquares(clicks);
            // The same clicks must now do something, which proves that it was the pause that held
            // them back. "f1 c4" changes the ranks, and "f1" leaves a piece selected.
            EXPECT_TRUE(BoardManager::Instance->SelectedChessman || RanksOf(game.Board()) != ranks) << "after resuming";
        }
    }
}

TEST(ChessGame, EveryQuitButtonQuits)
{
    for (const std::string_view screen : {"Screen", "Pause", "GameOver"}) {
        ChessGame game;
        game.Press("Start");
        if (screen != "Screen") {
            game.Press("Play");
            // After the mate, Escape puts the pause menu up as well, so one path serves both
            // screens. The prefix in the button's name tells their Quit buttons apart.
            game.Replay(WhiteIsMated);
            game.hands.Press(Engine::Key::Escape);
        }
        game.Press(fmt::format("{}/Quit", screen));
        EXPECT_TRUE(Engine::Device::QuitRequested()) << screen;
    }
}

} // namespace
} // namespace Tests
