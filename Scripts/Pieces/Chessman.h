#pragma once

#include "Scripts/Rules/MoveGrid.h"

#include <memory>
#include <string_view>

class Position;

/// A piece as the rules know it. It has no scene object behind it, so the search copies it freely.
class Chessman {
public:
    /// In the order of a side's templates.
    enum class Kind { Rook, Knight, Bishup, King, Queen, Pawn };

    static std::unique_ptr<Chessman> Create(Kind kind, bool isWhite);
    Chessman(const Chessman&) = delete;
    virtual ~Chessman() = default;

    /// The legal targets. Each is tried on the board, which is as it was when this returns.
    virtual MoveGrid PossibleMoves() { return {}; }

    /// Whether an enemy piece attacks this piece's square.
    bool InDanger() const;
    /// Whether moving to `to` would leave the own king attacked.
    bool KingInDanger(Square to);

    /// A piece of the same kind, side, square and moved flag, on no board yet.
    std::unique_ptr<Chessman> Clone() const;
    void JoinBoard(Position& board) { _board = &board; }

    std::string_view Name() const;
    Square Place() const { return {currentX, currentY}; }
    void SetPosition(Square square)
    {
        currentX = square.x;
        currentY = square.y;
    }

    const Kind kind;
    const int value;
    const bool isWhite;
    bool isMoved = false;
    int currentX = 0;
    int currentY = 0;

protected:
    Chessman(Kind kind, int value, bool isWhite) : kind(kind), value(value), isWhite(isWhite) {}

    Position& Board() const { return *_board; }
    /// Marks `to` if it is empty or the enemy's and the king stays safe. Returns whether a slide goes on past it.
    bool Step(Square to, MoveGrid& moves);
    /// An empty grid for `Step` to fill while the board stays as it is.
    MoveGrid BeginMoves();

private:
    Position* _board = nullptr;
    bool _mayExposeKing = true;
};
