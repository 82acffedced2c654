/*
 * Fills the catalog by calling the nine group functions in turn. A new group must be called here
 * too, or its types stay unregistered.
 */
#include "CodeBase/Types/GameTypes.h"

namespace CodeBase {

void RegisterGameTypes(Engine::TypeCatalog& catalog)
{
    RegisterApplicationTypes(catalog);
    RegisterMenuTypes(catalog);
    RegisterPlayerTypes(catalog);
    RegisterNpcTypes(catalog);
    RegisterChoreTypes(catalog);
    RegisterItemTypes(catalog);
    RegisterPuzzleTypes(catalog);
    RegisterQuestTypes(catalog);
    RegisterCutsceneTypes(catalog);
}

} // namespace CodeBase
