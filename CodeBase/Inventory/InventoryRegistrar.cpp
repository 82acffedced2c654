/*
 * Collects the scene's inventory components through Describe and hands them, with the inventory's
 * services, to the container in Register. The fields must be filled before Register runs, because
 * it reads the configurations out of one of them. The dependent components go in under one shared
 * interface, which is how InventorySystem receives them without knowing their classes.
 */
#include "CodeBase/Inventory/InventoryRegistrar.h"

#include "CodeBase/Inventory/AddInventoryObject.h"
#include "CodeBase/Inventory/Components/HasInventoryItemLock.h"
#include "CodeBase/Inventory/Components/HasItemCondition.h"
#include "CodeBase/Inventory/Components/HasItemsCondition.h"
#include "CodeBase/Inventory/Components/HasOnOfItemsCondition.h"
#include "CodeBase/Inventory/Components/HasTwoItemsCondition.h"
#include "CodeBase/Inventory/Components/InventoryCondition.h"
#include "CodeBase/Inventory/Components/RemoveItemAfterInteraction.h"
#include "CodeBase/Inventory/InventoryComponent.h"
#include "CodeBase/Inventory/InventoryConfigsSceneHandler.h"
#include "CodeBase/Inventory/InventoryObjectFactory.h"
#include "CodeBase/Inventory/InventoryObjectMerger.h"
#include "CodeBase/Inventory/InventorySystem.h"
#include "CodeBase/Inventory/UI/InventoryViewProxy.h"

namespace CodeBase::Inventory {

void InventoryRegistrar::Register(Engine::ContainerBuilder& builder)
{
    builder.RegisterList(inventoryComponent);
    builder.RegisterList(addInventoryObject);
    // The handler is dereferenced without a check, which is why it is the one field that Describe
    // requires.
    builder.RegisterCopy(inventoryConfigsSceneHandler->InventoryObjectConfigs());
    builder.RegisterCopy(inventoryConfigsSceneHandler->InventoryMergeRecipes());

    using Dependent = Components::IInventoryDependencyComponent;
    // These seven lists share the interface that InventorySystem takes as a single list and calls
    // Construct on. A new kind of dependent component has to be added here too, or InventorySystem
    // will not construct it.
    builder.RegisterList<Dependent>(inventoryHasObjectsOpeners);
    builder.RegisterList<Dependent>(inventoryConditions);
    builder.RegisterList<Dependent>(hasItemConditions);
    builder.RegisterList<Dependent>(hasItemsConditions);
    builder.RegisterList<Dependent>(hasTwoItemsConditions);
    builder.RegisterList<Dependent>(hasOnOfItemsCondition);
    builder.RegisterList<Dependent>(removeItemAfterInteractions);

    // There is no AsSelf here, so other classes ask for IInventorySystem and not for the concrete
    // class.
    builder.Register<InventorySystem>().As<Utility::IConstructed, IInventorySystem>();
    // AsSelf is needed because InventorySystem and InventoryObjectMerger take the concrete factory
    // in their constructors.
    builder.Register<InventoryObjectFactory>().AsSelf().As<IInventoryObjectFactory>();
    builder.Register<InventoryObjectMerger>().AsSelf().As<Utility::IConstructed>();
    // InventorySystem takes the concrete proxy, hence AsSelf; ILoadUnit exposes its Load, which
    // has to finish before InventorySystem::Construct uses the bar.
    builder.Register<UI::InventoryViewProxy>()
        .AsSelf()
        .As<ResourceManagement::ILoadUnit, UI::IInventoryView, IInventoryViewProxy>();
}

void InventoryRegistrar::Describe(Engine::Fields& fields)
{
    using Engine::AllInScene;
    // The lists are optional, so a scene may lack any of these components.
    fields.Optional("inventoryComponent", inventoryComponent, AllInScene)
        .Optional("inventoryHasObjectsOpeners", inventoryHasObjectsOpeners, AllInScene)
        .Optional("addInventoryObject", addInventoryObject, AllInScene)
        .Optional("inventoryConditions", inventoryConditions, AllInScene)
        .Optional("hasItemConditions", hasItemConditions, AllInScene)
        .Optional("hasItemsConditions", hasItemsConditions, AllInScene)
        .Optional("hasTwoItemsConditions", hasTwoItemsConditions, AllInScene)
        .Optional("hasOnOfItemsCondition", hasOnOfItemsCondition, AllInScene)
        .Optional("removeItemAfterInteractions", removeItemAfterInteractions, AllInScene)
        .Required("inventoryConfigsSceneHandler", inventoryConfigsSceneHandler, AllInScene);
}

} // namespace CodeBase::Inventory
