#pragma once

#include "Scripts/Rules/Position.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {
class RandomGenerator;
}

/// The move that a search settled on, and the material balance it expects from it.
struct Reply {
    Square from;
    Square to;
    int winningValue;
};

/// Looks for black's best move on a copy of the board: alpha-beta over the material count.
class Search {
public:
    explicit Search(const Position& position) : _position(position) {}

    /// None only when black has no legal move. `random` decides between moves of equal value.
    std::optional<Reply> FindReply(Engine::RandomGenerator& random);

    /// Tries a move of one of the copy's pieces.
    void Move(Chessman& piece, Square to, int depth);
    /// Takes back the last move tried, which must have been tried at `depth`.
    void Undo(int depth);
    const Position& Board() const { return _position; }

    static void Shuffle(std::span<Chessman*> list, Engine::RandomGenerator& random);

private:
    static constexpr int maxDepth = 5;
    static constexpr int RootDepth = maxDepth - 1;

    int AlphaBeta(int depth, bool isMax, int alpha, int beta);
    int ValueAfter(Chessman& piece, Square to, int depth, int alpha, int beta);
    int StaticEvaluationFunction() const { return _position.MaterialBalance(); }

    Position _position;
    std::vector<State> History;
    Chessman* NPCSelectedChessman = nullptr;
    int moveX = NoSquare.x;
    int moveY = NoSquare.y;
};
