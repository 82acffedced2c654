#pragma once

#include "CodeBase/Inventory/IInventoryObjectFactory.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::Interactive {
class IInteractiveSystem;
class InteractiveObject;
} // namespace CodeBase::Interactive

namespace CodeBase::ResourceManagement {
class ILoadingService;
}

namespace CodeBase::Inventory {

class AddInventoryObject;

namespace Configs {
class InventoryObjectConfig;
class InventoryObjectConfigsRepository;
} // namespace Configs

/// Gives the scene's items their configurations, and makes new items from their templates.
class InventoryObjectFactory : public Engine::Owner, public IInventoryObjectFactory {
public:
    InventoryObjectFactory(Configs::InventoryObjectConfigsRepository& inventoryObjectConfigs,
                           Interactive::IInteractiveSystem& interactiveSystem,
                           ResourceManagement::ILoadingService& loadingService,
                           const Engine::RefList<AddInventoryObject>& addInventoryObjects,
                           const Engine::RefList<InventoryComponent>& inventoryComponents);

    void Initialize() override;
    /// Completes at once if the item's template has been loaded before. Fails for an unknown id.
    Engine::Task<Engine::Ref<InventoryComponent>> CreateInventoryObject(int configID) override;

private:
    Engine::Task<> AddNewInventoryObject(int configID);
    Engine::Task<Engine::Ref<Interactive::InteractiveObject>>
    CreateInteractiveObject(Configs::InventoryObjectConfig& config);

    Configs::InventoryObjectConfigsRepository& _inventoryObjectConfigs;
    Interactive::IInteractiveSystem& _interactiveSystem;
    ResourceManagement::ILoadingService& _loadingService;
    const Engine::RefList<AddInventoryObject>& _addInventoryObjects;
    const Engine::RefList<InventoryComponent>& _inventoryComponents;
};

} // namespace CodeBase::Inventory
