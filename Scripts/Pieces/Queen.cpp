/*
 * Slides from the queen's square in eight directions, a square at a time, until `QueenMove`
 * returns false.
 */
#include "Scripts/Pieces/Queen.h"

MoveGrid Queen::PossibleMoves()
{
    MoveGrid moves = BeginMoves();
    for (const Offset step : Lines) {
        Square to = Place() + step;
        while (QueenMove(to, moves))
            to = to + step;
    }
    for (const Offset step : Diagonals) {
        Square to = Place() + step;
        while (QueenMove(to, moves))
            to = to + step;
    }
    return moves;
}
