#include "Scripts/Opponent/Search.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

/// A side that is this far ahead has won, and the search looks no further.
constexpr int DecisiveBalance = 291;
constexpr int BlackLoses = std::numeric_limits<int>::min();
constexpr int WhiteLoses = std::numeric_limits<int>::max();

/// One side's pieces in their present order, which trying moves changes in the position's own list.
class Snapshot {
public:
    Snapshot(const Position& position, bool isWhite)
    {
        for (Chessman* piece : position.ActiveChessmans) {
            // Always written and sometimes kept: after a shuffle a branch on the side is a coin toss.
            _pieces[_count] = piece;
            _count += piece->isWhite == isWhite;
        }
    }

    auto begin() const { return _pieces.begin(); }
    auto end() const { return _pieces.begin() + _count; }

private:
    decltype(Position::Chessmans) _pieces;
    int _count = 0;
};

} // namespace

std::optional<Reply> Search::FindReply(Engine::RandomGenerator& random)
{
    NPCSelectedChessman = nullptr;
    Shuffle(_position.ActiveChessmans, random);
    const int winningValue = AlphaBeta(RootDepth, true, BlackLoses, WhiteLoses);
    if (!NPCSelectedChessman)
        return std::nullopt;

    Engine::Log::Information("{} to ({}, {}) {}\n", NPCSelectedChessman->Name(), moveX, moveY, winningValue);
    return Reply{NPCSelectedChessman->Place(), {moveX, moveY}, winningValue};
}

void Search::Move(Chessman& piece, Square to, int depth)
{
    History.push_back(_position.Play(piece, to, depth));
}

void Search::Undo(int depth)
{
    if (History.back().depth == depth)
        _position.TakeBack(History.back());
    else
        Engine::Log::Information("Depth not matched!!!");
    History.pop_back();
}

void Search::Shuffle(std::span<Chessman*> list, Engine::RandomGenerator& random)
{
    for (int n = static_cast<int>(list.size()); n >= 2; --n)
        std::swap(list[random.Next(n)], list[n - 1]);
}

int Search::AlphaBeta(int depth, bool isMax, int alpha, int beta)
{
    // The root goes on however the game stands, and takes a losing move over none: black has to play something.
    const bool isRoot = depth == RootDepth;
    const int evaluation = StaticEvaluationFunction();
    if (depth == 0 || (!isRoot && std::abs(evaluation) >= DecisiveBalance))
        return evaluation;

    int best = isMax ? BlackLoses : WhiteLoses;
    for (Chessman* piece : Snapshot(_position, !isMax)) {
        for (const Square to : piece->PossibleMoves()) {
            const int value = ValueAfter(*piece, to, depth, alpha, beta);
            if (isRoot && (value > best || !NPCSelectedChessman)) {
                NPCSelectedChessman = piece;
                moveX = to.x;
                moveY = to.y;
            }
            if (isMax) {
                best = std::max(best, value);
                alpha = std::max(alpha, best);
            } else {
                best = std::min(best, value);
                beta = std::min(beta, best);
            }
            if (alpha >= beta)
                return best;
        }
    }
    return best;
}

int Search::ValueAfter(Chessman& piece, Square to, int depth, int alpha, int beta)
{
    // Most moves are quiet ones at the last level, where only material counts: they need not be made.
    if (depth == 1 && !_position.ChangesMaterial(piece, to))
        return StaticEvaluationFunction();

    Move(piece, to, depth);
    const int value = AlphaBeta(depth - 1, piece.isWhite, alpha, beta);
    Undo(depth);
    return value;
}
