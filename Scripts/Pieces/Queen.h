/*
 * Declares the queen, worth nine pawns, whose slides go on while `QueenMove` returns true.
 */
#pragma once

#include "Scripts/Pieces/Chessman.h"

/// Slides along rows, columns and diagonals.
class Queen final : public Chessman {
public:
    static constexpr int Value = 90;

    explicit Queen(bool isWhite) : Chessman(Kind::Queen, Value, isWhite) {}

    MoveGrid PossibleMoves() override;

private:
    bool QueenMove(Square to, MoveGrid& moves) { return Step(to, moves); }
};
