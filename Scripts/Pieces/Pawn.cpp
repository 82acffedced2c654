/*
 * Collects a pawn's moves: one square ahead, the two diagonal captures and the double step from
 * its first row.
 */
#include "Scripts/Pieces/Pawn.h"

#include "Scripts/Rules/Position.h"

MoveGrid Pawn::PossibleMoves()
{
    // A pawn promotes on reaching the last row, so there is always a square ahead.
    const Offset forward{0, Forward(isWhite)};
    const Square ahead = Place() + forward;
    const bool isWayClear = !Board().At(ahead);

    MoveGrid moves = BeginMoves();
    // `Step` would also mark an enemy's square, so the way ahead is tested first.
    if (isWayClear)
        Step(ahead, moves);
    for (const Square diagonal : {ahead + Offset{-1, 0}, ahead + Offset{1, 0}}) {
        if (CanCapture(diagonal))
            Step(diagonal, moves);
    }
    if (isWayClear && currentY == PawnRow(isWhite) && !Board().At(ahead + forward))
        Step(ahead + forward, moves);
    return moves;
}

bool Pawn::CanCapture(Square to) const
{
    // `At` does not check its index, so the board's edge is tested before it is called.
    const Chessman* target = to.IsOnBoard() ? Board().At(Board().CaptureSquare(*this, to)) : nullptr;
    return target && target->isWhite != isWhite;
}
