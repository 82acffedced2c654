/*
 * Splits a text into words, lowers their case, and keeps those that are all digits or stand in a
 * fixed list. Words are compared whole, so "someone" does not count as "one", and "4th" is left
 * out because it is neither all digits nor listed. Punctuation separates words, so "3.5" gives "3"
 * and "5".
 */
#include "Tests/Support/Counts.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Tests {
namespace {

constexpr std::array NumberWords{"one",     "two",     "three", "four",   "five",   "six",   "seven",  "eight",
                                 "nine",    "ten",     "once",  "twice",  "thrice", "eins",  "zwei",   "drei",
                                 "vier",    "fünf",    "sechs", "sieben", "acht",   "neun",  "zehn",   "einmal",
                                 "zweimal", "dreimal", "erste", "zweite", "dritte", "first", "second", "third"};

bool IsWordByte(char c)
{
    // Bytes of multi-byte characters belong to the word, so that "fünf" stays whole.
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

std::vector<std::string> CountsIn(std::string_view text)
{
    std::vector<std::string> counts;
    for (std::size_t start = 0; start < text.size();) {
        if (!IsWordByte(text[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < text.size() && IsWordByte(text[end]))
            ++end;
        // Never empty, since the byte at `start` is a word byte. `all_of` would accept an empty
        // word as a number.
        std::string word(text.substr(start, end - start));
        std::ranges::transform(word, word.begin(), [](char c) { return std::tolower(static_cast<unsigned char>(c)); });
        if (std::ranges::all_of(word, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
            std::ranges::find(NumberWords, word) != NumberWords.end())
            counts.push_back(std::move(word));
        start = end;
    }
    return counts;
}

} // namespace Tests
