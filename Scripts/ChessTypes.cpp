/*
 * Enters the chess game's own components in the type catalog, with one call for the board and the
 * computer player and one for the screens.
 */
#include "Scripts/ChessTypes.h"

#include "Engine/Assets/TypeCatalog.h"
#include "Scripts/Board/BoardHighlights.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Opponent/ChessAI.h"
#include "Scripts/Screens/GameOver.h"
#include "Scripts/Screens/MainMenu.h"
#include "Scripts/Screens/PauseMenu.h"
#include "Scripts/Screens/UpdateWinner.h"
#include "Scripts/Screens/Welcome.h"

void RegisterChessTypes(Engine::TypeCatalog& catalog)
{
    catalog.Add<BoardManager, BoardHighlights, ChessAI>();
    catalog.Add<Welcome, MainMenu, PauseMenu, GameOver, UpdateWinner>();
}
