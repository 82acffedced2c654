/*
 * Keeps the record of found collectibles. Load fetches the saved ids and the repository of items;
 * Construct then compares the scene's pickups with that record. A pickup's event leads through
 * ItemCollected to CollectItem, which extends the record and announces the new counts, after which
 * the record is saved.
 */
#include "CodeBase/Collectibles/CollectibleSystem.h"

#include "CodeBase/ResourceManagement/AssetService.h"
#include "CodeBase/Utility/RuntimeConstants.h"

#include <fmt/core.h>

#include <algorithm>

namespace CodeBase::Collectibles {

CollectibleSystem::CollectibleSystem(SaveLoad::ISaveLoadService& saveLoadService,
                                     const Engine::RefList<ICollectible>& collectibles)
    : _saveLoadService(saveLoadService), _collectibles(collectibles)
{
}

Engine::Task<> CollectibleSystem::Load()
{
    // Without a saved record the empty one made with the object stays, so _data is not null either
    // way.
    if (auto saved = co_await _saveLoadService.LoadData<CollectibleData>(CollectibleData::InternalKey))
        _data = std::move(saved);
    _repository = co_await ResourceManagement::AssetService::Resources.Load<CollectiblesRepository>(
        Utility::RuntimeConstants::AssetKeys::Configs::CollectiblesRepository);
}

void CollectibleSystem::Construct()
{
    // Needs the loaded record: against an empty one, pickups found in an earlier run would be
    // offered again.
    for (const Engine::Ref<ICollectible>& collectible : _collectibles) {
        if (HasCollectedItem(collectible->ItemID()))
            collectible->Disable();
        else
            collectible->OnCollected.Subscribe(this, &CollectibleSystem::ItemCollected);
    }
}

// Changes the record in memory only; saving is left to ItemCollected.
void CollectibleSystem::CollectItem(int id)
{
    // A repeated id neither lengthens the list nor raises the event again.
    if (HasCollectedItem(id))
        return;
    _data->collectedItems.push_back(id);
    OnItemCollected(ItemCount(), CollectedItemCount());
}

bool CollectibleSystem::HasCollectedItem(int id) const
{
    return std::ranges::count(_data->collectedItems, id) > 0;
}

int CollectibleSystem::CollectedItemCount() const
{
    // Counts items that are in the record, not the record's length, so an id without an item is
    // left out: items 1, 2, 3 and the record 2, 9 give 1.
    const auto isCollected = [this](const CollectibleItem& item) { return HasCollectedItem(item.ID()); };
    return static_cast<int>(std::ranges::count_if(Items(), isCollected));
}

const CollectibleItem& CollectibleSystem::GetItem(int id) const
{
    const auto item = std::ranges::find(Items(), id, &CollectibleItem::ID);
    if (item == Items().end())
        throw std::out_of_range(fmt::format("no collectible has the id {}", id));
    return *item;
}

void CollectibleSystem::ItemCollected(ICollectible& collectible)
{
    // Comes before the saving, since the saved record must already hold the new id.
    CollectItem(collectible.ItemID());
    collectible.Disable();
    _saveLoadService.SaveData(*_data);
    _saveLoadService.SaveCashedData();
}

} // namespace CodeBase::Collectibles
