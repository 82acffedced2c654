#include "CodeBase/NpcBehaviour/Components/DoorComponent.h"
#include "CodeBase/Types/GameTypes.h"
#include "Engine/Assets/TypeCatalog.h"

namespace CodeBase {

void RegisterNpcTypes(Engine::TypeCatalog& catalog)
{
    catalog.Add<NpcBehaviour::Components::DoorComponent>();
}

} // namespace CodeBase
