#pragma once

#include "Scripts/Pieces/Chessman.h"
#include "Scripts/Rules/State.h"

#include <array>
#include <memory>
#include <vector>

/// The pieces on a board and all that the rules ask about them. The game plays on one, the search on a copy of it.
class Position {
public:
    /// An empty board.
    Position() = default;
    /// Clones the pieces on the board, listing them by x and, within each x, by y.
    Position(const Position& other);
    Position& operator=(const Position&) = delete;

    /// Replaces whatever is on the board with the start position.
    void Reset();
    /// Puts a new piece on an empty square.
    Chessman& Add(Chessman::Kind kind, bool isWhite, Square square);

    /// Makes a move that is among the piece's possible ones. A captured piece lives on, off the board.
    State Play(Chessman& piece, Square to, int depth = 0);
    /// Takes back the last move played.
    void TakeBack(const State& state);

    Chessman* At(Square square) const { return Chessmans[square.Index()]; }
    Chessman& KingOf(bool isWhite) const { return isWhite ? *WhiteKing : *BlackKing; }
    /// Where the piece stands that `piece` would capture by moving to `to`: `to` itself, except en passant.
    Square CaptureSquare(const Chessman& piece, Square to) const;
    /// Whether the move captures or promotes.
    bool ChangesMaterial(const Chessman& piece, Square to) const;
    bool HasLegalMove(bool isWhite);
    /// The values of black's pieces less those of white's.
    int MaterialBalance() const { return _materialBalance; }

    /// By `Square::Index`; null is an empty square.
    std::array<Chessman*, BoardSize * BoardSize> Chessmans{};
    /// The pieces on the board. One that comes back goes to the end.
    std::vector<Chessman*> ActiveChessmans;
    /// The square a pawn passed over with its double step on the last move.
    Square EnPassant = NoSquare;

    Chessman* WhiteKing = nullptr;
    Chessman* BlackKing = nullptr;
    /// The rooks that started on x = 0 and on x = 7. They may have been captured since.
    Chessman* WhiteRook1 = nullptr;
    Chessman* WhiteRook2 = nullptr;
    Chessman* BlackRook1 = nullptr;
    Chessman* BlackRook2 = nullptr;

private:
    void Clear();
    Chessman& Adopt(std::unique_ptr<Chessman> piece, Square square);
    void NoteKingOrRook(Chessman& piece);
    State::Captured Capture(const Chessman& piece, Square to);
    State::Promotion Promote(Chessman& pawn, Square to);
    State::Castling JumpRook(Square kingFrom, Square kingTo);

    void Enter(Chessman& piece, Square square);
    void Leave(Chessman& piece);
    void Shift(Chessman& piece, Square to, bool isMoved);

    std::vector<std::unique_ptr<Chessman>> _owned;
    int _materialBalance = 0;
};
