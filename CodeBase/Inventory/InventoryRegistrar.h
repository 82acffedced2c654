/*
 * Declares the registrar whose fields are both the scene data it reads and the source of what it
 * registers. Each field is bound by name in Describe and then consumed in Register, so a new one
 * needs a line in both.
 */
#pragma once

#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::Inventory {

class AddInventoryObject;
class InventoryComponent;
class InventoryConfigsSceneHandler;

namespace Components {
// Forward declarations are enough for the fields, but the source file includes the full classes,
// since registering them under their shared interface needs to see the inheritance.
class HasInventoryItemLock;
class HasItemCondition;
class HasItemsCondition;
class HasOnOfItemsCondition;
class HasTwoItemsCondition;
class InventoryCondition;
class RemoveItemAfterInteraction;
} // namespace Components

/// Adds the scene's items, everything that depends on them, and the inventory's services.
class InventoryRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::RefList<InventoryComponent> inventoryComponent;
    Engine::RefList<Components::HasInventoryItemLock> inventoryHasObjectsOpeners;
    Engine::RefList<AddInventoryObject> addInventoryObject;
    Engine::RefList<Components::InventoryCondition> inventoryConditions;
    Engine::RefList<Components::HasItemCondition> hasItemConditions;
    Engine::RefList<Components::HasItemsCondition> hasItemsConditions;
    Engine::RefList<Components::HasTwoItemsCondition> hasTwoItemsConditions;
    Engine::RefList<Components::HasOnOfItemsCondition> hasOnOfItemsCondition;
    Engine::RefList<Components::RemoveItemAfterInteraction> removeItemAfterInteractions;
    // A single reference, unlike the lists above: both the item configurations and the merge
    // recipes come from it.
    Engine::Ref<InventoryConfigsSceneHandler> inventoryConfigsSceneHandler;
};

} // namespace CodeBase::Inventory
