/*
 * Shows moves, check and mate by switching ready-made tiles on. OnStart builds one tile of each
 * colour per square and files it under the square's index, by which later calls find it. Tiles are
 * switched off only all together, in DisableAllHighlights, so callers clear first and light
 * afterwards. What to light is worked out from BoardManager's position, and its selected piece
 * must be set while moves are shown.
 */
#include "Scripts/Board/BoardHighlights.h"

#include "Engine/Scene/World.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Board/BoardSpace.h"
#include "Scripts/Rules/Attacks.h"

#include <cstdlib>

namespace {

// Lifts the tiles off the board's plane y = 0, as surfaces at the same height would flicker.
constexpr float TileHeight = 0.0001f;

// Compares with where the piece stands now, so it has to be asked before the move is played. A
// king going from x = 4 to x = 6 differs by 2, which no ordinary king step does.
bool IsSpecialMove(const Position& position, const Chessman& piece, Square to)
{
    const bool isEnPassant = piece.kind == Chessman::Kind::Pawn && to == position.EnPassant;
    const bool isCastling = piece.kind == Chessman::Kind::King && std::abs(to.x - piece.currentX) == 2;
    return isEnPassant || isCastling;
}

} // namespace

void BoardHighlights::Describe(Engine::Fields& fields)
{
    fields.Required("BlueHighlightTemplate", BlueHighlightTemplate)
        .Required("YellowHighlightTemplate", YellowHighlightTemplate)
        .Required("RedHighlightTemplate", RedHighlightTemplate)
        .Required("PurpleHighlightTemplate", PurpleHighlightTemplate)
        .Required("CheckHighlightTemplate", CheckHighlightTemplate);
}

void BoardHighlights::OnStart()
{
    Instance = this;
    PlaceAllTiles();
}

void BoardHighlights::PlaceAllTiles()
{
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            PlaceTile(*BlueHighlightTemplate, BlueTiles, {x, y});
            PlaceTile(*YellowHighlightTemplate, YellowTiles, {x, y});
            PlaceTile(*RedHighlightTemplate, RedTiles, {x, y});
            PlaceTile(*PurpleHighlightTemplate, PurpleTiles, {x, y});
            PlaceTile(*CheckHighlightTemplate, CheckTiles, {x, y});
        }
    }
}

void BoardHighlights::PlaceTile(const Engine::Template& tileTemplate, Tiles& tiles, Square square)
{
    Engine::SceneObject& tile = Engine::World::Current().Instantiate(tileTemplate, &Object());
    tile.SetPosition(CentreOf(square) + Engine::Axis::Up * TileHeight);
    tiles[square.Index()] = tile;
}

void BoardHighlights::DisableAllHighlights()
{
    for (const Tiles* tiles : {&BlueTiles, &YellowTiles, &RedTiles, &PurpleTiles, &CheckTiles}) {
        for (const auto& tile : *tiles)
            tile->SetActive(false);
    }
}

void BoardHighlights::HighlightPossibleMoves(const MoveGrid& allowedMoves, bool isWhiteTurn)
{
    const BoardManager& manager = *BoardManager::Instance;
    for (const Square to : allowedMoves) {
        const Chessman* target = manager.Board().At(to);
        // Captures are tested first. The target square of an en passant is empty, so that move
        // falls through to the purple test.
        if (target && target->isWhite != isWhiteTurn)
            SetTileRed(to);
        else if (IsSpecialMove(manager.Board(), *manager.SelectedChessman, to))
            SetTilePurple(to);
        else
            SetTileBlue(to);
    }
}

void BoardHighlights::HighlightCheckmate(bool isWhiteTurn)
{
    const Chessman& king = BoardManager::Instance->Board().KingOf(isWhiteTurn);
    HighlightCheckers(king.Place(), king);
    for (const Offset step : KingSteps)
        HighlightCheckers(king.Place() + step, king);
}

// Lights the attacker's square, not the attacked one. For a king at (0, 0) the step to x = -1 is
// off the board and ends here. FindAttacker yields one piece, so of two attackers on the same
// square this call lights one.
void BoardHighlights::HighlightCheckers(Square square, const Chessman& king)
{
    if (!square.IsOnBoard())
        return;
    if (const Chessman* attacker = FindAttacker(BoardManager::Instance->Board(), square, king.isWhite))
        SetTileRed(attacker->Place());
}
