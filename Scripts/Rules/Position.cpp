/*
 * Keeps a chess position that can be played forward and back. `Play` applies a move and returns a
 * `State` with what it changed; `TakeBack` undoes it, last move first. `Enter`, `Leave` and
 * `Shift` do the work on the board and keep the square array, the pieces' own places, the active
 * list and the material balance in step. `_owned` keeps pieces alive while they are off the board,
 * so a `State` can point to them.
 */
#include "Scripts/Rules/Position.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Kind = Chessman::Kind;

// Indexed by x, which runs from the h-file, so the king stands on x = 3 and the queen on 4.
constexpr Kind HomeRowKinds[BoardSize] = {Kind::Rook,  Kind::Knight, Kind::Bishup, Kind::King,
                                          Kind::Queen, Kind::Bishup, Kind::Knight, Kind::Rook};

int WorthToBlack(const Chessman& piece)
{
    return piece.isWhite ? -piece.value : piece.value;
}

bool Promotes(const Chessman& piece, Square to)
{
    return piece.kind == Kind::Pawn && to.y == HomeRow(!piece.isWhite);
}

} // namespace

Position::Position(const Position& other) : EnPassant(other.EnPassant)
{
    // Captured pieces are not copied, and a rook that has left its corner leaves its named pointer
    // null here.
    for (const Chessman* piece : other.Chessmans) {
        if (piece)
            Adopt(piece->Clone(), piece->Place());
    }
}

void Position::Reset()
{
    Clear();
    for (const bool isWhite : {true, false}) {
        for (int x = 0; x < BoardSize; ++x)
            Add(HomeRowKinds[x], isWhite, {x, HomeRow(isWhite)});
        for (int x = 0; x < BoardSize; ++x)
            Add(Kind::Pawn, isWhite, {x, PawnRow(isWhite)});
    }
}

Chessman& Position::Add(Kind kind, bool isWhite, Square square)
{
    return Adopt(Chessman::Create(kind, isWhite), square);
}

State Position::Play(Chessman& piece, Square to, int depth)
{
    const Square from = piece.Place();
    const bool isDoubleStep = piece.kind == Kind::Pawn && std::abs(to.y - from.y) == 2;
    const bool isCastling = piece.kind == Kind::King && std::abs(to.x - from.x) == 2;

    // The captured piece must go before the mover arrives, because `Leave` empties its square. The
    // state is filled in while `EnPassant` and `isMoved` still hold their old values.
    const State::Captured captured = Capture(piece, to);
    const State::Promotion promotion = Promotes(piece, to) ? Promote(piece, to) : State::Promotion{};
    const State::Castling castling = isCastling ? JumpRook(from, to) : State::Castling{};
    State state;
    state.SetState({&piece, from, to, piece.isMoved}, captured, EnPassant, promotion, castling, depth);

    // White's step from y = 6 to 4 gives 4 - (-1) = 5. A move of another kind clears the square,
    // so en passant lasts one turn.
    EnPassant = isDoubleStep ? Square{to.x, to.y - Forward(piece.isWhite)} : NoSquare;
    if (!promotion.queen)
        Shift(piece, to, true);
    return state;
}

void Position::TakeBack(const State& state)
{
    EnPassant = state.EnPassantStatus;

    const State::Moved& moved = state.movedChessman;
    if (Chessman* queen = state.PromotionMove.queen) {
        Leave(*queen);
        _owned.pop_back(); // Moves are taken back last first, so the queen is the newest piece.
        Enter(*moved.piece, moved.from);
    } else {
        Shift(*moved.piece, moved.from, moved.wasMoved);
    }

    // The mover has left the square by now; the other way round, clearing its square would wipe
    // out the captured piece.
    if (Chessman* captured = state.capturedChessman.piece)
        Enter(*captured, state.capturedChessman.square);
    if (Chessman* rook = state.CastlingMove.rook)
        Shift(*rook, state.CastlingMove.from, false);
}

Square Position::CaptureSquare(const Chessman& piece, Square to) const
{
    const bool isEnPassant = piece.kind == Kind::Pawn && to == EnPassant;
    // A pawn on {3, 3} that goes to {4, 2} en passant takes the piece on {4, 3}.
    return isEnPassant ? Square{to.x, piece.currentY} : to;
}

bool Position::ChangesMaterial(const Chessman& piece, Square to) const
{
    return At(CaptureSquare(piece, to)) || Promotes(piece, to);
}

bool Position::HasLegalMove(bool isWhite)
{
    return std::ranges::any_of(ActiveChessmans, [isWhite](Chessman* piece) {
        return piece->isWhite == isWhite && !piece->PossibleMoves().IsEmpty();
    });
}

void Position::Clear()
{
    Chessmans = {};
    ActiveChessmans.clear();
    EnPassant = NoSquare;
    WhiteKing = BlackKing = WhiteRook1 = WhiteRook2 = BlackRook1 = BlackRook2 = nullptr;
    _owned.clear();
    _materialBalance = 0;
}

Chessman& Position::Adopt(std::unique_ptr<Chessman> piece, Square square)
{
    Chessman& adopted = *_owned.emplace_back(std::move(piece));
    adopted.JoinBoard(*this);
    Enter(adopted, square);
    NoteKingOrRook(adopted);
    return adopted;
}

void Position::NoteKingOrRook(Chessman& piece)
{
    const int homeRow = HomeRow(piece.isWhite);
    if (piece.kind == Kind::King)
        (piece.isWhite ? WhiteKing : BlackKing) = &piece;
    else if (piece.kind == Kind::Rook && piece.Place() == Square{0, homeRow})
        (piece.isWhite ? WhiteRook1 : BlackRook1) = &piece;
    else if (piece.kind == Kind::Rook && piece.Place() == Square{BoardSize - 1, homeRow})
        (piece.isWhite ? WhiteRook2 : BlackRook2) = &piece;
}

State::Captured Position::Capture(const Chessman& piece, Square to)
{
    Chessman* captured = At(CaptureSquare(piece, to));
    if (!captured)
        return {};
    Leave(*captured);
    // `Leave` does not change the piece's own place, so it still names the square to put it back
    // on.
    return {captured, captured->Place()};
}

State::Promotion Position::Promote(Chessman& pawn, Square to)
{
    // The pawn stays in `_owned` for `TakeBack`. With a white pawn of 10 and a queen of 90, the
    // balance goes down by 80.
    Leave(pawn);
    Chessman& queen = Add(Kind::Queen, pawn.isWhite, to);
    queen.isMoved = true;
    return {&queen};
}

State::Castling Position::JumpRook(Square kingFrom, Square kingTo)
{
    // A king going from x = 3 to 1 brings the rook from 0 to 2; going to 5, from 7 to 4.
    const Square corner{kingTo.x < kingFrom.x ? 0 : BoardSize - 1, kingTo.y};
    const Square crossed{(kingFrom.x + kingTo.x) / 2, kingTo.y};
    Chessman& rook = *At(corner);
    Shift(rook, crossed, true);
    return {&rook, corner};
}

void Position::Enter(Chessman& piece, Square square)
{
    Chessmans[square.Index()] = &piece;
    piece.SetPosition(square);
    ActiveChessmans.push_back(&piece);
    _materialBalance += WorthToBlack(piece);
}

void Position::Leave(Chessman& piece)
{
    Chessmans[piece.Place().Index()] = nullptr;
    // The piece must be on the list, as erasing at the end iterator is undefined.
    ActiveChessmans.erase(std::ranges::find(ActiveChessmans, &piece));
    _materialBalance -= WorthToBlack(piece);
}

void Position::Shift(Chessman& piece, Square to, bool isMoved)
{
    Chessmans[piece.Place().Index()] = nullptr;
    Chessmans[to.Index()] = &piece;
    piece.SetPosition(to);
    piece.isMoved = isMoved;
}
