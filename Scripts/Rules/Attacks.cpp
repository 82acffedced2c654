/*
 * Tells whether a square is attacked by searching outward from it instead of generating the
 * enemy's moves. `FirstThreat` walks the eight sightlines, then tests the eight knight squares,
 * and stops at the first hit. Both public functions rest on it, so they agree; `FindAttacker` also
 * logs. The square itself is not looked at, so it may be empty.
 */
#include "Scripts/Rules/Attacks.h"

#include "Engine/Core/Log.h"
#include "Scripts/Pieces/Chessman.h"
#include "Scripts/Rules/Position.h"

namespace {

using Kind = Chessman::Kind;

/// A direction to look in, the kind that slides along it besides the queen, and the line logged for a threat from it.
struct Sightline {
    Offset step;
    Kind slider;
    const char* logLine;
};

// The slider must fit the step: rooks for `Lines`, bishops for `Diagonals`. The log lines rely on
// the order of the entries in those two arrays.
constexpr Sightline Sightlines[] = {
    {Lines[0], Kind::Rook, "Threat from Rook/Queen Down"},
    {Lines[1], Kind::Rook, "Threat from Rook/Queen Right"},
    {Lines[2], Kind::Rook, "Threat from Rook/Queen Left"},
    {Lines[3], Kind::Rook, "Threat from Rook/Queen Up"},
    {Diagonals[0], Kind::Bishup, "Threat from Bishup/Queen LR Down"},
    {Diagonals[1], Kind::Bishup, "Threat from Bishup/Queen LR Up"},
    {Diagonals[2], Kind::Bishup, "Threat from Bishup/Queen RL Down"},
    {Diagonals[3], Kind::Bishup, "Threat from Bishup/Queen RL Up"},
};

const Chessman* FirstPieceAlong(const Position& position, Square from, Offset step)
{
    for (Square square = from + step; square.IsOnBoard(); square = square + step) {
        if (const Chessman* piece = position.At(square))
            return piece;
    }
    return nullptr;
}

struct Threat {
    const Chessman* attacker = nullptr;
    const char* logLine = nullptr; ///< Kings and pawns have none.
};

Threat SightlineThreat(const Position& position, Square square, bool isWhite, const Sightline& line)
{
    // The nearest piece alone decides, since it blocks whatever stands behind it, whichever side
    // it is on.
    const Chessman* piece = FirstPieceAlong(position, square, line.step);
    if (!piece || piece->isWhite == isWhite)
        return {};
    if (piece->kind == line.slider || piece->kind == Kind::Queen)
        return {piece, line.logLine};

    const bool isAdjacent = piece->Place() == square + line.step;
    // An enemy pawn captures toward the defender, so it must stand on the side the defender's own
    // pawns move to. For a white defender at y = 4 that is y = 3.
    const bool isDiagonallyAhead = line.step.x != 0 && line.step.y == Forward(isWhite);
    const bool strikes = piece->kind == Kind::King || (piece->kind == Kind::Pawn && isDiagonallyAhead);
    return isAdjacent && strikes ? Threat{piece} : Threat{};
}

Threat KnightThreat(const Position& position, Square from, bool isWhite)
{
    // Without the test, a jump off the board could read the wrong square: {2, -1} has index 15,
    // the same as {1, 7}.
    const Chessman* piece = from.IsOnBoard() ? position.At(from) : nullptr;
    const bool strikes = piece && piece->kind == Kind::Knight && piece->isWhite != isWhite;
    return strikes ? Threat{piece, "Threat from Knight"} : Threat{};
}

Threat FirstThreat(const Position& position, Square square, bool isWhite)
{
    // Unrolled, each direction is a constant and needs half the tests for the board's edge.
#pragma GCC unroll 8
    for (const Sightline& line : Sightlines) {
        if (const Threat threat = SightlineThreat(position, square, isWhite, line); threat.attacker)
            return threat;
    }
#pragma GCC unroll 8
    for (const Offset jump : KnightJumps) {
        if (const Threat threat = KnightThreat(position, square + jump, isWhite); threat.attacker)
            return threat;
    }
    return {};
}

} // namespace

const Chessman* FindAttacker(const Position& position, Square square, bool isWhite)
{
    const Threat threat = FirstThreat(position, square, isWhite);
    // A king or pawn is returned as the attacker but leaves no line.
    if (threat.logLine)
        Engine::Log::Information("{}", threat.logLine);
    return threat.attacker;
}

bool IsAttacked(const Position& position, Square square, bool isWhite)
{
    return FirstThreat(position, square, isWhite).attacker != nullptr;
}
