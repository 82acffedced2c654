/*
 * Translates between chess notation and the `Square` and `Position` of the rules. The board's x
 * runs from 0 on the h-file to 7 on the a-file, and y from 0 on the eighth rank downwards, so
 * letters and digits are subtracted from 'h' and '8'. Reading places the pieces first and applies
 * the castling rights after, since the rights alter pieces that must already stand on the board.
 */
#include "Tests/Support/ChessNotation.h"

#include <cctype>

namespace ChessNotation {
namespace {

/// In the order of `Chessman::Kind`.
constexpr std::string_view WhiteLetters = "RNBKQP";
constexpr std::string_view BlackLetters = "rnbkqp";
constexpr int FileA = BoardSize - 1;

void ReadRanks(std::string_view ranks, Position& position)
{
    Square square{FileA, 0};
    for (const char letter : ranks) {
        if (letter == '/') {
            square = {FileA, square.y + 1};
        } else if (std::isdigit(letter)) {
            square.x -= letter - '0';
        } else {
            const bool isWhite = std::isupper(letter);
            const auto kind = static_cast<Chessman::Kind>((isWhite ? WhiteLetters : BlackLetters).find(letter));
            // Every piece counts as moved until a castling right says otherwise.
            position.Add(kind, isWhite, square).isMoved = true;
            --square.x;
        }
    }
}

void ReadCastlingRights(std::string_view rights, Position& position)
{
    for (const char right : rights) {
        if (right == '-')
            continue;
        const bool isWhite = std::isupper(right);
        position.KingOf(isWhite).isMoved = false;
        // A right needs its rook in the corner, as the result of `At` is used unchecked. "Q"
        // clears the mark on the white king and on the rook at x = 7.
        position.At({std::tolower(right) == 'q' ? FileA : 0, HomeRow(isWhite)})->isMoved = false;
    }
}

} // namespace

Square ReadSquare(std::string_view name)
{
    // "e4" becomes {3, 4}: 'h' - 'e' is 3 and '8' - '4' is 4.
    return name == "-" ? NoSquare : Square{'h' - name[0], '8' - name[1]};
}

std::string NameOf(Square square)
{
    return {static_cast<char>('h' - square.x), static_cast<char>('8' - square.y)};
}

Position ReadPosition(std::string_view text)
{
    const std::size_t firstBlank = text.find(' ');
    const std::size_t lastBlank = text.rfind(' ');

    Position position;
    ReadRanks(text.substr(0, firstBlank), position);
    ReadCastlingRights(text.substr(firstBlank + 1, lastBlank - firstBlank - 1), position);
    position.EnPassant = ReadSquare(text.substr(lastBlank + 1));
    return position;
}

std::string RanksOf(const Position& position)
{
    std::string ranks;
    for (int y = 0; y < BoardSize; ++y) {
        if (y > 0)
            ranks += '/';
        // Empty squares raise the digit at the end, so three in a row go from "1" to "3". The
        // slash keeps a run from going on into the next rank.
        for (int x = FileA; x >= 0; --x) {
            if (const Chessman* piece = position.At({x, y}))
                ranks += (piece->isWhite ? WhiteLetters : BlackLetters)[static_cast<int>(piece->kind)];
            else if (!ranks.empty() && std::isdigit(ranks.back()))
                ++ranks.back();
            else
                ranks += '1';
        }
    }
    return ranks;
}

} // namespace ChessNotation
