#include "CodeBase/Types/GameTypes.h"
#include "Engine/Assets/TypeCatalog.h"

namespace CodeBase {

void RegisterItemTypes(Engine::TypeCatalog& catalog)
{
    catalog.Add<>();
}

} // namespace CodeBase
