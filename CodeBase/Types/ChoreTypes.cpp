/*
 * Adds the player-task and hide-and-seek types to the catalog, as one of the groups that
 * `RegisterGameTypes` calls.
 */
#include "CodeBase/HideAndSeek/Components/AnimatedHideComponent.h"
#include "CodeBase/HideAndSeek/Components/ManualHideComponent.h"
#include "CodeBase/HideAndSeek/HideAndSeekRegistrar.h"
#include "CodeBase/PlayerTask/Painting/PaintingTaskComponent.h"
#include "CodeBase/PlayerTask/Weeding/WeedingTaskComponent.h"
#include "CodeBase/PlayerTask/WoodChopping/WoodChoppingTaskComponent.h"
#include "CodeBase/Types/GameTypes.h"
#include "Engine/Assets/TypeCatalog.h"

namespace CodeBase {

void RegisterChoreTypes(Engine::TypeCatalog& catalog)
{
    using namespace HideAndSeek;
    using namespace PlayerTask;

    // Bare names are looked up in both namespaces opened above, so a name used here must not exist
    // in both. `PlayerTaskUI`, `Weed` and `TreeLog` have no include of their own name.
    catalog.Add<PlayerTaskUI, PaintingTaskComponent, WeedingTaskComponent, Weed, WoodChoppingTaskComponent, TreeLog>();
    catalog.Add<HideAndSeekRegistrar, AnimatedHideComponent, ManualHideComponent>();
}

} // namespace CodeBase
