/*
 * Takes black's turn by searching a copy of the board and then playing the reply on the real one
 * through BoardManager, as clicks do for white.
 */
#include "Scripts/Opponent/ChessAI.h"

#include "Engine/Core/Random.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Opponent/Search.h"

#include <chrono>

void ChessAI::NPCMove()
{
    using Stopwatch = std::chrono::steady_clock;
    const Stopwatch::time_point start = Stopwatch::now();

    BoardManager& manager = *BoardManager::Instance;
    Engine::RandomGenerator random(Engine::Random::GameStream().Bits());
    if (const std::optional<Reply> reply = Search(manager.Board()).FindReply(random)) {
        // The search moved the pieces of its own copy, so the real one is fetched by its square.
        // Its moves must be filled in too, as MoveChessman refuses any other target.
        manager.SelectedChessman = manager.Board().At(reply->from);
        manager.allowedMoves = manager.SelectedChessman->PossibleMoves();
        manager.MoveChessman(reply->to);
    }

    totalTime += std::chrono::duration_cast<std::chrono::milliseconds>(Stopwatch::now() - start).count();
    ++totalRun;
    averageResponseTime = totalTime / totalRun;
}
