/*
 * Declares the rook, worth five pawns, whose slides go on while `RookMove` returns true.
 */
#pragma once

#include "Scripts/Pieces/Chessman.h"

/// Slides along rows and columns.
class Rook final : public Chessman {
public:
    static constexpr int Value = 50;

    explicit Rook(bool isWhite) : Chessman(Kind::Rook, Value, isWhite) {}

    MoveGrid PossibleMoves() override;

private:
    bool RookMove(Square to, MoveGrid& moves) { return Step(to, moves); }
};
