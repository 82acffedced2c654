#include "CodeBase/Types/GameTypes.h"
#include "Engine/Assets/TypeCatalog.h"

namespace CodeBase {

void RegisterPuzzleTypes(Engine::TypeCatalog& catalog)
{
    catalog.Add<>();
}

} // namespace CodeBase
