/*
 * Declares the diagonal slider, which adds its value and its walk to the shared piece logic.
 */
#pragma once

#include "Scripts/Pieces/Chessman.h"

/// Slides along diagonals.
class Bishup final : public Chessman {
public:
    static constexpr int Value = 30;

    explicit Bishup(bool isWhite) : Chessman(Kind::Bishup, Value, isWhite) {}

    MoveGrid PossibleMoves() override;

private:
    // False ends the walk: off the board, at an own piece, or after marking a capture. An empty
    // square that would expose the king stays unmarked, yet the walk goes on.
    bool BishupMove(Square to, MoveGrid& moves) { return Step(to, moves); }
};
