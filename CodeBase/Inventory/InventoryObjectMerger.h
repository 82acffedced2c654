/*
 * Declares a service that holds the inventory, the recipes and the object factory by reference, so
 * all three must outlive it. Set-up goes through IConstructed, apart from the constructor.
 */
#pragma once

#include "CodeBase/Inventory/Configs/InventoryMergeRecipesRepository.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Core/Task.h"

namespace CodeBase::Inventory {

class IInventorySystem;
class InventoryComponent;
class InventoryObjectFactory;

/// Turns the ingredients of a recipe into its result when the last of them is picked up.
class InventoryObjectMerger : public Engine::Owner, public Utility::IConstructed {
public:
    InventoryObjectMerger(IInventorySystem& inventorySystem,
                          const Configs::InventoryMergeRecipesRepository& recipesRepository,
                          InventoryObjectFactory& inventoryObjectFactory);

    void Construct() override;

private:
    void ItemAdded(InventoryComponent& component);
    bool HoldsIngredients(const Configs::InventoryMergeRecipe& recipe) const;
    // The recipe is taken by value, so the task keeps its own copy while it is suspended; a
    // reference could dangle by the time it resumes.
    Engine::Task<> MergeItem(Configs::InventoryMergeRecipe recipe);

    IInventorySystem& _inventorySystem;
    const Configs::InventoryMergeRecipesRepository& _recipesRepository;
    InventoryObjectFactory& _inventoryObjectFactory;
};

} // namespace CodeBase::Inventory
