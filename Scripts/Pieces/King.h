/*
 * Declares the king, whose steps and castling moves are both marked through the base's `Step`.
 */
#pragma once

#include "Scripts/Pieces/Chessman.h"

/// Steps to a neighbouring square, or castles.
class King final : public Chessman {
public:
    static constexpr int Value = 900;

    explicit King(bool isWhite) : Chessman(Kind::King, Value, isWhite) {}

    MoveGrid PossibleMoves() override;

private:
    // Ignores what `Step` returns, since a king does not slide on.
    void KingMove(Square to, MoveGrid& moves) { Step(to, moves); }
    void CheckCastlingMoves(const Chessman* rook1, const Chessman* rook2, MoveGrid& moves);
    void SetCastlingMove(const Chessman* rook, Offset toward, MoveGrid& moves);
};
