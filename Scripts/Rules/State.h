#pragma once

#include "Scripts/Rules/Square.h"

class Chessman;

/// What one move changed: enough to take it back, or to show it on the board.
struct State {
    struct Moved {
        Chessman* piece; ///< For a promotion, the pawn.
        Square from;
        Square to;
        bool wasMoved;
    };

    struct Captured {
        Chessman* piece = nullptr;
        Square square = NoSquare;
    };

    struct Promotion {
        Chessman* queen = nullptr;
    };

    struct Castling {
        Chessman* rook = nullptr;
        Square from = NoSquare;
    };

    void SetState(Moved moved, Captured captured, Square enPassant, Promotion promotion, Castling castling, int atDepth)
    {
        *this = {moved, captured, enPassant, promotion, castling, atDepth};
    }

    Moved movedChessman;
    Captured capturedChessman;
    Square EnPassantStatus; ///< The en passant square before the move.
    Promotion PromotionMove;
    Castling CastlingMove;
    int depth = 0; ///< The search depth at which the move was tried.
};
