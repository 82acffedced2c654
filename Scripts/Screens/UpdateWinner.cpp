#include "Scripts/Screens/UpdateWinner.h"

#include "Scripts/Board/BoardManager.h"

void UpdateWinner::Describe(Engine::Fields& fields)
{
    fields.Required("winner", winner);
}

void UpdateWinner::OnUpdate()
{
    if (updated)
        return;

    // The side to move is the one that has lost.
    winner->SetText(BoardManager::Instance->isWhiteTurn ? "Black Team Wins!!" : "White Team Wins!!");
    updated = true;
}
