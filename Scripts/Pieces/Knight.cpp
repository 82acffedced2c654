/*
 * Passes the eight jump targets to `Step`, whatever stands in between.
 */
#include "Scripts/Pieces/Knight.h"

MoveGrid Knight::PossibleMoves()
{
    MoveGrid moves = BeginMoves();
    for (const Offset jump : KnightJumps)
        KnightMove(Place() + jump, moves);
    return moves;
}
