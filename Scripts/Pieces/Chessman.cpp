#include "Scripts/Pieces/Chessman.h"

#include "Scripts/Pieces/Bishup.h"
#include "Scripts/Pieces/King.h"
#include "Scripts/Pieces/Knight.h"
#include "Scripts/Pieces/Pawn.h"
#include "Scripts/Pieces/Queen.h"
#include "Scripts/Pieces/Rook.h"
#include "Scripts/Rules/Attacks.h"
#include "Scripts/Rules/Position.h"

#include <stdexcept>
#include <utility>

std::unique_ptr<Chessman> Chessman::Create(Kind kind, bool isWhite)
{
    switch (kind) {
    case Kind::Rook:
        return std::make_unique<Rook>(isWhite);
    case Kind::Knight:
        return std::make_unique<Knight>(isWhite);
    case Kind::Bishup:
        return std::make_unique<Bishup>(isWhite);
    case Kind::King:
        return std::make_unique<King>(isWhite);
    case Kind::Queen:
        return std::make_unique<Queen>(isWhite);
    case Kind::Pawn:
        return std::make_unique<Pawn>(isWhite);
    }
    throw std::invalid_argument("no such kind of chess piece");
}

bool Chessman::InDanger() const
{
    return FindAttacker(Board(), Place(), isWhite) != nullptr;
}

bool Chessman::KingInDanger(Square to)
{
    auto& squares = Board().Chessmans;
    const Square from = Place();
    // A pawn taken en passant leaves too: it may be giving check, or screening the king.
    const Square captureSquare = Board().CaptureSquare(*this, to);

    Chessman* captured = std::exchange(squares[captureSquare.Index()], nullptr);
    squares[from.Index()] = nullptr;
    squares[to.Index()] = this;
    SetPosition(to);

    const bool inDanger = Board().KingOf(isWhite).InDanger();

    SetPosition(from);
    squares[to.Index()] = nullptr;
    squares[from.Index()] = this;
    squares[captureSquare.Index()] = captured;
    return inDanger;
}

std::unique_ptr<Chessman> Chessman::Clone() const
{
    auto copy = Create(kind, isWhite);
    copy->SetPosition(Place());
    copy->isMoved = isMoved;
    return copy;
}

std::string_view Chessman::Name() const
{
    static constexpr std::string_view Names[] = {"Rook", "Knight", "Bishup", "King", "Queen", "Pawn"};
    return Names[static_cast<int>(kind)];
}

bool Chessman::Step(Square to, MoveGrid& moves)
{
    if (!to.IsOnBoard())
        return false;

    const Chessman* occupant = Board().At(to);
    if (occupant && occupant->isWhite == isWhite)
        return false;

    const bool needsTrial = _mayExposeKing || to == Board().EnPassant;
    if (!needsTrial || !KingInDanger(to))
        moves.Mark(to);
    return !occupant;
}

MoveGrid Chessman::BeginMoves()
{
    // A king that is safe with this piece off the board is safe wherever the piece goes, so one attack test mostly
    // stands for all of its moves. Only en passant, which clears a second square, has to be tried even then.
    Chessman*& ownSquare = Board().Chessmans[Place().Index()];
    ownSquare = nullptr;
    _mayExposeKing = kind == Kind::King || IsAttacked(Board(), Board().KingOf(isWhite).Place(), isWhite);
    ownSquare = this;
    return {};
}
