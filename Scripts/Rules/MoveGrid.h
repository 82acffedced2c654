#pragma once

#include "Scripts/Rules/Square.h"

#include <bit>
#include <cstdint>

/// The squares a piece may move to, a bit each. A loop meets them by x and, within each x, by y.
class MoveGrid {
public:
    class Iterator {
    public:
        explicit Iterator(std::uint64_t left) : _left(left) {}

        Square operator*() const
        {
            const int index = std::countr_zero(_left);
            return {index / BoardSize, index % BoardSize};
        }
        void operator++() { _left &= _left - 1; }
        bool operator==(const Iterator&) const = default;

    private:
        std::uint64_t _left;
    };

    void Mark(Square square) { _bits |= Bit(square); }
    bool Contains(Square square) const { return square.IsOnBoard() && (_bits & Bit(square)) != 0; }
    bool IsEmpty() const { return _bits == 0; }

    Iterator begin() const { return Iterator(_bits); }
    Iterator end() const { return Iterator(0); }

private:
    static std::uint64_t Bit(Square square) { return std::uint64_t{1} << square.Index(); }

    std::uint64_t _bits = 0;
};
