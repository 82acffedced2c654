/*
 * Ties a scene to its items and recipes and checks one against the other: each id in a recipe,
 * result or ingredient, must belong to a configured item.
 */
#include "CodeBase/Inventory/InventoryConfigsSceneHandler.h"

#include <fmt/core.h>

#include <algorithm>

namespace CodeBase::Inventory {

void InventoryConfigsSceneHandler::Describe(Engine::Fields& fields)
{
    fields.Required("inventoryObjectConfigs", inventoryObjectConfigs)
        .Required("inventoryMergeRecipes", inventoryMergeRecipes)
        .Rule("inventoryMergeRecipes", [this](const Engine::Fields::Complain& complain) { CheckRecipes(complain); });
}

void InventoryConfigsSceneHandler::CheckRecipes(const Engine::Fields::Complain& complain) const
{
    const auto expectItem = [&](int id) {
        // Nothing here ends the walk after a complaint. A recipe that makes 9 from {3, 3}, with
        // only 3 unknown, complains twice about 3.
        if (!inventoryObjectConfigs->Find(id))
            complain(fmt::format("no item has the config id {}", id));
    };
    for (const Configs::InventoryMergeRecipe& recipe : inventoryMergeRecipes->Recipes()) {
        expectItem(recipe.NewObjectID());
        std::ranges::for_each(recipe.ObjectsID(), expectItem);
    }
}

} // namespace CodeBase::Inventory
