/*
 * Holds a scene's two inventory assets and hands them out by reference. The accessors dereference
 * without a test, so they may be called only once Describe has filled in both fields.
 */
#pragma once

#include "CodeBase/Inventory/Configs/InventoryMergeRecipesRepository.h"
#include "CodeBase/Inventory/Configs/InventoryObjectConfigsRepository.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Inventory {

/// Says which items and recipes a scene uses.
class InventoryConfigsSceneHandler : public Engine::Component {
public:
    // Not const, because Find returns a configuration whose Load stores the template in it.
    Configs::InventoryObjectConfigsRepository& InventoryObjectConfigs() const { return *inventoryObjectConfigs; }
    Configs::InventoryMergeRecipesRepository& InventoryMergeRecipes() const { return *inventoryMergeRecipes; }

private:
    void Describe(Engine::Fields& fields) override;
    void CheckRecipes(const Engine::Fields::Complain& complain) const;

    Engine::AssetPtr<Configs::InventoryObjectConfigsRepository> inventoryObjectConfigs;
    Engine::AssetPtr<Configs::InventoryMergeRecipesRepository> inventoryMergeRecipes;
};

} // namespace CodeBase::Inventory
