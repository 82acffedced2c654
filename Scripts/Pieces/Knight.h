#pragma once

#include "Scripts/Pieces/Chessman.h"

/// Jumps two squares one way and one the other.
class Knight final : public Chessman {
public:
    static constexpr int Value = 30;

    explicit Knight(bool isWhite) : Chessman(Kind::Knight, Value, isWhite) {}

    MoveGrid PossibleMoves() override;

private:
    void KnightMove(Square to, MoveGrid& moves) { Step(to, moves); }
};
