#pragma once

#include "Scripts/Rules/Position.h"

#include <string>
#include <string_view>

/// Squares and positions as chess players write them.
namespace ChessNotation {

constexpr std::string_view Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR KQkq -";
/// Crowded with pins, castlings and captures.
constexpr std::string_view Middlegame = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R KQkq -";

/// From a name such as "e4".
Square ReadSquare(std::string_view name);
std::string NameOf(Square square);

/// From the ranks, eighth first, the castling rights and the en passant square, with blanks between the three.
Position ReadPosition(std::string_view text);
/// The ranks alone.
std::string RanksOf(const Position& position);

} // namespace ChessNotation
