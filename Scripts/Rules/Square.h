#pragma once

constexpr int BoardSize = 8;

/// The way from one square to another.
struct Offset {
    int x;
    int y;
};

/// A square of the board. x = 0 is the h-file and y = 7 is white's first rank.
struct Square {
    int x;
    int y;

    constexpr bool IsOnBoard() const { return x >= 0 && x < BoardSize && y >= 0 && y < BoardSize; }
    /// The square's place when the board is gone through by x and, within each x, by y.
    constexpr int Index() const { return x * BoardSize + y; }

    constexpr Square operator+(Offset offset) const { return {x + offset.x, y + offset.y}; }
    constexpr bool operator==(const Square&) const = default;
};

constexpr Square NoSquare{-1, -1};

constexpr Offset Lines[] = {{0, -1}, {1, 0}, {-1, 0}, {0, 1}};
constexpr Offset Diagonals[] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};
constexpr Offset KnightJumps[] = {{-1, -2}, {1, -2}, {2, -1}, {2, 1}, {-2, -1}, {-2, 1}, {-1, 2}, {1, 2}};
constexpr Offset KingSteps[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

/// The step along y that a side's pawns take.
constexpr int Forward(bool isWhite)
{
    return isWhite ? -1 : 1;
}

/// The row that a side's king starts on, and that the other side's pawns promote on.
constexpr int HomeRow(bool isWhite)
{
    return isWhite ? BoardSize - 1 : 0;
}

constexpr int PawnRow(bool isWhite)
{
    return HomeRow(isWhite) + Forward(isWhite);
}
