/*
 * Collects a piece's targets by walking each diagonal until a step reports a stop.
 */
#include "Scripts/Pieces/Bishup.h"

MoveGrid Bishup::PossibleMoves()
{
    // Has to come first: it sets the flag by which Step decides whether to try a move.
    MoveGrid moves = BeginMoves();
    for (const Offset step : Diagonals) {
        Square to = Place() + step;
        while (BishupMove(to, moves))
            to = to + step;
    }
    return moves;
}
