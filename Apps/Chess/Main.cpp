/*
 * Starts the engine's program on the chess assets, with the chess types registered.
 */
#include "Engine/Host/Program.h"
#include "Scripts/ChessTypes.h"

int main(int argc, char** argv)
{
    return Engine::RunProgram(argc, argv, "Assets/Chess", RegisterChessTypes,
                              {.purposes = Engine::ProgramClassPurposes()});
}
