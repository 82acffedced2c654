/*
 * Runs the turns of a game and mirrors the rules' position in scene objects. Each update finds the
 * square under the pointer, then lets the computer play black or takes a click as a selection or a
 * move. Both sides end up in MoveChessman, which plays the move in _position, has ShowMove bring
 * the models into line, passes the turn and looks for the end of the game. ActiveChessmans ties
 * each model to its piece by address, so EndGame removes the models before the position is reset.
 */
#include "Scripts/Board/BoardManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/DebugDrawing.h"
#include "Engine/Scene/World.h"
#include "Scripts/Board/BoardHighlights.h"
#include "Scripts/Board/BoardSpace.h"
#include "Scripts/Opponent/ChessAI.h"
#include "Scripts/Screens/GameOver.h"
#include "Scripts/Screens/PauseMenu.h"

#include <algorithm>

namespace {

constexpr int TemplatesPerSide = 6;
constexpr float PointerReach = 25;
constexpr double MillisecondsPerSecond = 1000;

// Black's templates follow white's six: a queen, kind 4, is at index 4 for white and 10 for black.
int TemplateIndexOf(const Chessman& piece)
{
    return static_cast<int>(piece.kind) + (piece.isWhite ? 0 : TemplatesPerSide);
}

/// Draws a debug line between the corners that two squares have towards the origin.
void DrawLine(Square from, Square to)
{
    const Engine::Vec3 toCorner(-HalfSquare, 0, -HalfSquare);
    Engine::DebugDrawing::Line(CentreOf(from) + toCorner, CentreOf(to) + toCorner, Engine::Color());
}

} // namespace

void BoardManager::Describe(Engine::Fields& fields)
{
    fields.Required("ChessmanTemplates", ChessmanTemplates);
    // SpawnChessman indexes the list unchecked, up to 11, so any other length is reported here.
    if (const auto* node = fields.Take("ChessmanTemplates"); node && ChessmanTemplates.size() != 2 * TemplatesPerSide)
        node->Fail("needs six templates for white and six for black");
}

void BoardManager::OnStart()
{
    Instance = this;
    cam = Engine::Camera::Main();
    _chessPlane = Engine::LayerMask::Named("ChessPlane");
    SpawnAllChessmans();
}

void BoardManager::OnUpdate()
{
    UpdateSelection();
    DrawChessBoard();

    // The board reads the mouse itself, so the screens in front of it would not stop its clicks.
    if (IsHeld())
        return;

    // One side acts per update: white's move passes the turn, but the computer is asked only in
    // the next update.
    if (!isWhiteTurn)
        ChessAI::Instance->NPCMove();
    else if (Engine::InputDevices::Current().PointerWentDown() && Selection().IsOnBoard()) {
        // With a piece selected, a click always goes to MoveChessman, so clicking another white
        // piece only drops the selection, and picking that piece takes one more click.
        if (SelectedChessman)
            MoveChessman(Selection());
        else
            SelectChessman();
    }
}

bool BoardManager::IsHeld() const
{
    return PauseMenu::GameIsPaused || _isGameOver;
}

void BoardManager::UpdateSelection()
{
    const Engine::Ray ray = cam->ScreenPointToRay(Engine::InputDevices::Current().PointerPosition());
    const auto hit = Engine::PhysicsWorld::Current().CastRay(ray, PointerReach, _chessPlane);
    // SquareUnder adds half a square before cutting to int: x = 2.6, z = 4.3 become 3.1 and 4.8,
    // which is square (3, 4). A miss stores NoSquare, so the last update's square does not linger.
    const Square square = hit ? SquareUnder(hit->point) : NoSquare;
    selectionX = square.x;
    selectionY = square.y;
}

void BoardManager::DrawChessBoard() const
{
    if (!Engine::DebugDrawing::AreOn())
        return;

    for (int line = 0; line <= BoardSize; ++line) {
        DrawLine({0, line}, {BoardSize, line});
        DrawLine({line, 0}, {line, BoardSize});
    }
    if (const Square square = Selection(); square.IsOnBoard()) {
        DrawLine(square, square + Offset{1, 1});
        DrawLine(square + Offset{0, 1}, square + Offset{1, 0});
    }
}

void BoardManager::SelectChessman()
{
    Chessman* piece = _position.At(Selection());
    if (!piece || piece->isWhite != isWhiteTurn)
        return;

    SelectedChessman = piece;
    BoardHighlights::Instance->SetTileYellow(Selection());
    allowedMoves = piece->PossibleMoves();
    BoardHighlights::Instance->HighlightPossibleMoves(allowedMoves, isWhiteTurn);
}

void BoardManager::MoveChessman(Square to)
{
    // This is the only test of the move here, so the caller must have filled allowedMoves for the
    // selected piece. Play has to run before ClearSelection, which drops both.
    if (allowedMoves.Contains(to)) {
        ShowMove(_position.Play(*SelectedChessman, to));
        isWhiteTurn = !isWhiteTurn;
    }

    // Clearing also switches off the check tile, so it must come before check is lit. After a
    // refused move the turn is unchanged, and the same side's king is lit again if it is still in
    // check.
    ClearSelection();
    if (const Chessman& king = _position.KingOf(isWhiteTurn); king.InDanger())
        BoardHighlights::Instance->SetTileCheck(king.Place());
    isCheckmate();
}

void BoardManager::ClearSelection()
{
    SelectedChessman = nullptr;
    allowedMoves = {};
    BoardHighlights::Instance->DisableAllHighlights();
}

void BoardManager::isCheckmate()
{
    // A side that cannot move has lost, whether or not it is in check.
    if (_position.HasLegalMove(isWhiteTurn))
        return;

    // From here IsHeld stops both sides until EndGame.
    _isGameOver = true;
    BoardHighlights::Instance->HighlightCheckmate(isWhiteTurn);
    Engine::Log::Information("CheckMate");
    Engine::Log::Information("Average Response Time of computer (in seconds): {}",
                             ChessAI::Instance->averageResponseTime / MillisecondsPerSecond);
    GameOver::Instance->GameOverMenu();
}

void BoardManager::EndGame()
{
    // The side to move is the one that lost, so the winner is named before the turn goes back to
    // white.
    Engine::Log::Information("{}", isWhiteTurn ? "Black team wins" : "White team wins");
    for (const Model& model : ActiveChessmans)
        model.object->Destroy();
    ActiveChessmans.clear();

    isWhiteTurn = true;
    _isGameOver = false;
    ClearSelection();
    SpawnAllChessmans();
}

void BoardManager::SpawnAllChessmans()
{
    _position.Reset();
    for (const Chessman* piece : _position.ActiveChessmans)
        SpawnChessman(*piece);
}

void BoardManager::SpawnChessman(const Chessman& piece)
{
    const Engine::Template& model = *ChessmanTemplates[TemplateIndexOf(piece)];
    // Listed before it is placed, because PlaceModel looks the object up in this list.
    ActiveChessmans.push_back({&piece, Engine::World::Current().Instantiate(model, &Object())});
    PlaceModel(piece);
}

// Play has already updated the pieces, so Place gives their new squares. A captured piece's model
// is found by the piece itself, wherever it stood.
void BoardManager::ShowMove(const State& move)
{
    if (const Chessman* captured = move.capturedChessman.piece)
        RemoveModel(*captured);
    if (const Chessman* rook = move.CastlingMove.rook)
        PlaceModel(*rook);

    // The queen is a piece of its own, so the pawn's model goes and a new one is spawned.
    if (const Chessman* queen = move.PromotionMove.queen) {
        RemoveModel(*move.movedChessman.piece);
        SpawnChessman(*queen);
    } else {
        PlaceModel(*move.movedChessman.piece);
    }
}

void BoardManager::PlaceModel(const Chessman& piece)
{
    // The piece must have a model in the list: the search result is used without a test for not
    // found.
    std::ranges::find(ActiveChessmans, &piece, &Model::piece)->object->SetPosition(CentreOf(piece.Place()));
}

void BoardManager::RemoveModel(const Chessman& piece)
{
    const auto model = std::ranges::find(ActiveChessmans, &piece, &Model::piece);
    model->object->Destroy();
    ActiveChessmans.erase(model);
}
