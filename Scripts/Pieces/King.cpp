/*
 * Finds the king's moves: first the eight single steps, then castling if the king has not moved
 * and is not attacked. Castling reads the grid that the steps filled, so this order matters.
 */
#include "Scripts/Pieces/King.h"

#include "Scripts/Rules/Position.h"

MoveGrid King::PossibleMoves()
{
    MoveGrid moves = BeginMoves();
    for (const Offset step : KingSteps)
        KingMove(Place() + step, moves);

    if (isMoved)
        return moves;
    if (isWhite)
        CheckCastlingMoves(Board().WhiteRook1, Board().WhiteRook2, moves);
    else
        CheckCastlingMoves(Board().BlackRook1, Board().BlackRook2, moves);
    return moves;
}

void King::CheckCastlingMoves(const Chessman* rook1, const Chessman* rook2, MoveGrid& moves)
{
    if (InDanger())
        return;
    SetCastlingMove(rook1, {-1, 0}, moves);
    SetCastlingMove(rook2, {1, 0}, moves);
}

void King::SetCastlingMove(const Chessman* rook, Offset toward, MoveGrid& moves)
{
    // A rook captured on its corner has never moved either, so ask the board whether it is still there.
    if (!rook || rook->isMoved || Board().At(rook->Place()) != rook)
        return;

    const Square crossed = Place() + toward;
    for (Square between = crossed; between != rook->Place(); between = between + toward) {
        if (Board().At(between))
            return;
    }
    // The step onto `crossed` was marked if the king is safe there. `KingMove` then tests the
    // landing square: from x = 3 toward -1 it crosses 2 and lands on 1.
    if (moves.Contains(crossed))
        KingMove(crossed + toward, moves);
}
