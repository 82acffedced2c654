#pragma once

#include "Scripts/Pieces/Chessman.h"

/// Walks forward and captures diagonally, en passant too.
class Pawn final : public Chessman {
public:
    static constexpr int Value = 10;

    explicit Pawn(bool isWhite) : Chessman(Kind::Pawn, Value, isWhite) {}

    MoveGrid PossibleMoves() override;

private:
    bool CanCapture(Square to) const;
};
