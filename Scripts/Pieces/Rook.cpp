/*
 * Slides along the four lines, a square at a time, until `RookMove` returns false.
 */
#include "Scripts/Pieces/Rook.h"

MoveGrid Rook::PossibleMoves()
{
    MoveGrid moves = BeginMoves();
    for (const Offset step : Lines) {
        Square to = Place() + step;
        while (RookMove(to, moves))
            to = to + step;
    }
    return moves;
}
