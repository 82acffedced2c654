#pragma once

#include "Scripts/Rules/Square.h"

class Chessman;
class Position;

/// The first piece found that attacks `square`, which the side `isWhite` defends; null if there is none.
/// Looks along the lines, then the diagonals, then at the knights' squares, and logs the threat.
const Chessman* FindAttacker(const Position& position, Square square, bool isWhite);

/// The same test without the log line.
bool IsAttacked(const Position& position, Square square, bool isWhite);
