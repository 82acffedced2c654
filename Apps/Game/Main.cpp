/*
 * Starts the engine's program on the game's assets, passing its types, class purposes and a guide
 * link.
 */
#include "CodeBase/Types/GameTypes.h"
#include "Engine/Host/Program.h"

int main(int argc, char** argv)
{
    return Engine::RunProgram(
        argc, argv, "Assets/Game", CodeBase::RegisterGameTypes,
        {.purposes = Engine::ProgramClassPurposes(), .guide = "[making a level](making-a-level.md)"});
}
