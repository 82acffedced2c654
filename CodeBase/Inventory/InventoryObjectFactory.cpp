/*
 * Gives items their configurations and announces each through OnInventoryComponentCreated, both
 * those placed in the scene and those made later. A new item goes from config id to loaded
 * template to an instantiated object registered with the interactive system. Requests from givers
 * also raise OnAddInventoryComponent, while direct callers of CreateInventoryObject place the
 * result themselves.
 */
#include "CodeBase/Inventory/InventoryObjectFactory.h"

#include "CodeBase/Interactive/IInteractiveSystem.h"
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Inventory/AddInventoryObject.h"
#include "CodeBase/Inventory/Configs/InventoryObjectConfigsRepository.h"
#include "CodeBase/Inventory/InventoryComponent.h"
#include "CodeBase/ResourceManagement/Loading/ILoadingService.h"
#include "Engine/Scene/World.h"

#include <fmt/core.h>

namespace CodeBase::Inventory {

// Only references are kept, so the services and both lists must outlive the factory. The lists are
// not read before Initialize.
InventoryObjectFactory::InventoryObjectFactory(Configs::InventoryObjectConfigsRepository& inventoryObjectConfigs,
                                               Interactive::IInteractiveSystem& interactiveSystem,
                                               ResourceManagement::ILoadingService& loadingService,
                                               const Engine::RefList<AddInventoryObject>& addInventoryObjects,
                                               const Engine::RefList<InventoryComponent>& inventoryComponents)
    : _inventoryObjectConfigs(inventoryObjectConfigs),
      _interactiveSystem(interactiveSystem),
      _loadingService(loadingService),
      _addInventoryObjects(addInventoryObjects),
      _inventoryComponents(inventoryComponents)
{
}

void InventoryObjectFactory::Initialize()
{
    for (const auto& item : _inventoryComponents) {
        // An unknown id gives null, which a scene item tolerates: its ItemName falls back to the
        // object's name. CreateInventoryObject throws for such an id instead.
        item->Construct(_inventoryObjectConfigs.Find(item->ConfigID()));
        OnInventoryComponentCreated(*item);
    }
    for (const auto& giver : _addInventoryObjects)
        giver->OnCreateInventoryObject.Subscribe(this, &InventoryObjectFactory::AddNewInventoryObject);
}

Engine::Task<Engine::Ref<InventoryComponent>> InventoryObjectFactory::CreateInventoryObject(int configID)
{
    Configs::InventoryObjectConfig* config = _inventoryObjectConfigs.Find(configID);
    if (!config)
        throw Engine::DataError(fmt::format("no item has the config id {}", configID));

    const auto interactive = co_await CreateInteractiveObject(*config);
    // Looked up on the very object that carries the InteractiveObject, so the template needs both
    // components there.
    InventoryComponent* item = interactive->Object().Get<InventoryComponent>();
    if (!item)
        throw Engine::DataError(fmt::format("the template of the item {} has no InventoryComponent", configID));

    // Comes before the event, so that listeners already see the configured name.
    item->Construct(config);
    OnInventoryComponentCreated(*item);
    co_return item;
}

Engine::Task<> InventoryObjectFactory::AddNewInventoryObject(int configID)
{
    const auto item = co_await CreateInventoryObject(configID);
    // The item has been announced as created by now, so listeners get that event before this one.
    OnAddInventoryComponent(*item);
}

// The configuration is taken by reference because it lives as long as the scope.
Engine::Task<Engine::Ref<Interactive::InteractiveObject>>
InventoryObjectFactory::CreateInteractiveObject(Configs::InventoryObjectConfig& config)
{
    // LoadedTemplate() is null until the configuration has been loaded, so this must finish before
    // the template is dereferenced below.
    co_await _loadingService.Load(config);
    auto& interactive = Engine::World::Current().Instantiate<Interactive::InteractiveObject>(*config.LoadedTemplate());
    _interactiveSystem.AddDynamicObject(interactive);
    co_return &interactive;
}

} // namespace CodeBase::Inventory
