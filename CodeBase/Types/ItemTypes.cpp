/*
 * Adds the inventory, object-scattering and interactive collectible types to the catalog. A new
 * type of these kinds needs both its include and a place in one of the lists below before data may
 * name it.
 */
#include "CodeBase/Collectibles/CollectibleInteractive.h"
#include "CodeBase/Inventory/AddInventoryObject.h"
#include "CodeBase/Inventory/Components/HasInventoryItemLock.h"
#include "CodeBase/Inventory/Components/HasItemCondition.h"
#include "CodeBase/Inventory/Components/HasItemsCondition.h"
#include "CodeBase/Inventory/Components/HasOnOfItemsCondition.h"
#include "CodeBase/Inventory/Components/HasTwoItemsCondition.h"
#include "CodeBase/Inventory/Components/InventoryCondition.h"
#include "CodeBase/Inventory/Components/RemoveItemAfterInteraction.h"
#include "CodeBase/Inventory/InventoryConfigsSceneHandler.h"
#include "CodeBase/Inventory/InventoryRegistrar.h"
#include "CodeBase/Inventory/ThrowableComponent.h"
#include "CodeBase/Inventory/UI/InventorySlotView.h"
#include "CodeBase/Inventory/UI/InventoryView.h"
#include "CodeBase/ObjectScattering/ObjectScatteringRegistrar.h"
#include "CodeBase/ObjectScattering/Room.h"
#include "CodeBase/Types/GameTypes.h"
#include "Engine/Assets/TypeCatalog.h"

namespace CodeBase {

void RegisterItemTypes(Engine::TypeCatalog& catalog)
{
    using namespace Inventory;
    using namespace Inventory::Components;
    using namespace ObjectScattering;

    // `InventoryComponent` has no include of its own name and comes in through another inventory
    // header.
    catalog.Add<InventoryRegistrar, InventoryConfigsSceneHandler, InventoryComponent, ThrowableComponent,
                AddInventoryObject>();
    // Written out from `Inventory` because `CodeBase` has a `Configs` namespace of its own: with
    // `Inventory` opened above, a bare `Configs` would be ambiguous wherever both are declared.
    catalog.Add<Inventory::Configs::InventoryObjectConfigsRepository,
                Inventory::Configs::InventoryMergeRecipesRepository>();
    // The full path likewise ties `UI` to `Inventory`, whatever the other opened namespaces
    // contain.
    catalog.Add<Inventory::UI::InventoryView, Inventory::UI::InventorySlotView>();
    catalog.Add<HasItemCondition, HasItemsCondition, HasOnOfItemsCondition, HasTwoItemsCondition, HasInventoryItemLock,
                InventoryCondition, RemoveItemAfterInteraction>();
    // `ObjectScatteringPlace` has no include of its own name, so it relies on the two scattering
    // headers or on what the others bring in.
    catalog.Add<ObjectScatteringRegistrar, Room, ObjectScatteringPlace>();
    // Only the interactive type is added here; the repository, component and views of the
    // collectibles are added by `RegisterMenuTypes`.
    catalog.Add<Collectibles::CollectibleInteractive>();
}

} // namespace CodeBase
