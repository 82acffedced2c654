/*
 * Declares the service that joins two sources: the saved ids of what was found, and the repository
 * of all items that exist. Load replaces both, Construct ties the scene's pickups to them, and the
 * queries of ICollectibleSystem are then answered from them.
 */
#pragma once

#include "CodeBase/Collectibles/CollectibleData.h"
#include "CodeBase/Collectibles/CollectiblesRepository.h"
#include "CodeBase/Collectibles/ICollectible.h"
#include "CodeBase/Collectibles/ICollectibleSystem.h"
#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::Collectibles {

/// Records the scene's pickups as they are taken, and takes away those found in an earlier run.
class CollectibleSystem : public Engine::Owner,
                          public ResourceManagement::ILoadUnit,
                          public ICollectibleSystem,
                          public Utility::IConstructed {
public:
    // The save service is kept by reference and must outlive this object.
    CollectibleSystem(SaveLoad::ISaveLoadService& saveLoadService, const Engine::RefList<ICollectible>& collectibles);

    Engine::Task<> Load() override;
    void Construct() override;

    void CollectItem(int id) override;
    bool HasCollectedItem(int id) const override;
    int CollectedItemCount() const override;
    int ItemCount() const override { return static_cast<int>(Items().size()); }
    const std::vector<CollectibleItem>& Items() const override { return _repository->Items(); }
    const CollectibleItem& GetItem(int id) const override;

private:
    // Handles only pickups that were not yet found when Construct ran, as the others are never
    // subscribed to.
    void ItemCollected(ICollectible& collectible);

    SaveLoad::ISaveLoadService& _saveLoadService;
    Engine::RefList<ICollectible> _collectibles;
    // Starts empty and not null, so a query before Load, or without a save, answers that nothing
    // was found.
    std::shared_ptr<CollectibleData> _data = std::make_shared<CollectibleData>();
    // Empty until Load replaces it; until then ItemCount is 0 and GetItem throws for any id.
    Engine::AssetPtr<CollectiblesRepository> _repository = std::make_shared<CollectiblesRepository>();
};

} // namespace CodeBase::Collectibles
