/*
 * Combines held items into a new one by recipe. Each added item selects at most one recipe, and if
 * all its ingredients are held, they are deleted before the result is created and added. Nothing
 * happens until Construct has subscribed to the inventory.
 */
#include "CodeBase/Inventory/InventoryObjectMerger.h"

#include "CodeBase/Inventory/IInventorySystem.h"
#include "CodeBase/Inventory/InventoryComponent.h"
#include "CodeBase/Inventory/InventoryObjectFactory.h"
#include "CodeBase/Utility/Logging/Log.h"

#include <algorithm>

namespace CodeBase::Inventory {

InventoryObjectMerger::InventoryObjectMerger(IInventorySystem& inventorySystem,
                                             const Configs::InventoryMergeRecipesRepository& recipesRepository,
                                             InventoryObjectFactory& inventoryObjectFactory)
    : _inventorySystem(inventorySystem),
      _recipesRepository(recipesRepository),
      _inventoryObjectFactory(inventoryObjectFactory)
{
}

void InventoryObjectMerger::Construct()
{
    _inventorySystem.OnItemAdded.Subscribe(this, &InventoryObjectMerger::ItemAdded);
}

void InventoryObjectMerger::ItemAdded(InventoryComponent& component)
{
    // Only the first recipe that uses the item is tried.
    const auto& recipes = _recipesRepository.Recipes();
    // The order of the recipes decides: if the first match lacks an ingredient, a later recipe
    // that could be completed is not tried.
    const auto recipe = std::ranges::find_if(recipes, [&](const Configs::InventoryMergeRecipe& candidate) {
        return std::ranges::count(candidate.ObjectsID(), component.ConfigID()) > 0;
    });
    if (recipe != recipes.end() && HoldsIngredients(*recipe))
        MergeItem(*recipe);
}

bool InventoryObjectMerger::HoldsIngredients(const Configs::InventoryMergeRecipe& recipe) const
{
    // A recipe may ask for several items of one kind.
    return std::ranges::all_of(recipe.ObjectsID(), [&](int id) {
        // For ingredients {3, 3, 5}, kind 3 needs a count of 2, so holding one 3 and one 5 is not
        // enough.
        return _inventorySystem.CountItems(id) >= std::ranges::count(recipe.ObjectsID(), id);
    });
}

// Takes the recipe by value, so that it stays valid while the coroutine is suspended.
Engine::Task<> InventoryObjectMerger::MergeItem(Configs::InventoryMergeRecipe recipe)
{
    for (const int id : recipe.ObjectsID()) {
        // GetItem is asked afresh for each entry, so {3, 3} takes two separate items. If none is
        // left, its null makes TryDeleteObject return false.
        if (!_inventorySystem.TryDeleteObject(_inventorySystem.GetItem(id))) {
            Utility::Log::Default.W("failed to create a new subject. There are no components in the inventory");
            co_return;
        }
    }
    const auto result = co_await _inventoryObjectFactory.CreateInventoryObject(recipe.NewObjectID());
    // If this raises OnItemAdded, ItemAdded runs for the result too, so it can serve as an
    // ingredient of another recipe.
    _inventorySystem.AddObject(*result);
}

} // namespace CodeBase::Inventory
