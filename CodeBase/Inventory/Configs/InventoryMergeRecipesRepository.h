#pragma once

#include "Engine/Assets/Asset.h"

namespace CodeBase::Inventory::Configs {

/// Items that turn into another one as soon as all of them are held.
class InventoryMergeRecipe {
public:
    void Describe(Engine::Fields& fields)
    {
        fields.Required("newObjectID", newObjectID).NotEmpty("objectsID", objectsID);
    }

    int NewObjectID() const { return newObjectID; }
    const std::vector<int>& ObjectsID() const { return objectsID; }

private:
    int newObjectID = 0;
    std::vector<int> objectsID;
};

/// The recipes in order of priority.
class InventoryMergeRecipesRepository : public Engine::Asset {
public:
    const std::vector<InventoryMergeRecipe>& Recipes() const { return recipes; }

private:
    void Describe(Engine::Fields& fields) override { fields.Optional("recipes", recipes); }

    std::vector<InventoryMergeRecipe> recipes;
};

} // namespace CodeBase::Inventory::Configs
