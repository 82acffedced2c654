/*
 * Mirrors the inventory's events in _held, with one entry per held item of a watched kind, so that
 * conditions can be tested without asking the inventory. Consuming leaves _held alone: the entry
 * goes when the inventory raises OnItemRemoved.
 */
#include "CodeBase/Inventory/Components/ItemWatch.h"

#include "CodeBase/Inventory/InventoryComponent.h"

#include <algorithm>

namespace CodeBase::Inventory::Components {

bool ItemWatch::AreDistinct(std::span<const ItemId> ids)
{
    return std::ranges::all_of(ids, [&](int id) { return std::ranges::count(ids, id, &ItemId::value) == 1; });
}

void ItemWatch::Start(IInventorySystem& inventorySystem, std::vector<ItemId> ids)
{
    if (!AreDistinct(ids))
        throw Engine::DataError("an item lock lists a config id twice");
    // _held starts empty, so only items added after this call are counted.
    _inventorySystem = &inventorySystem;
    _ids = std::move(ids);
    inventorySystem.OnItemAdded.Subscribe(this, &ItemWatch::ItemAdded);
    inventorySystem.OnItemRemoved.Subscribe(this, &ItemWatch::ItemRemoved);
}

bool ItemWatch::Holds(int id) const
{
    return std::ranges::find(_held, id) != _held.end();
}

bool ItemWatch::HoldsAll() const
{
    // One entry per kind is enough: for ids {4, 7}, held {7, 4} passes and held {4, 4} does not.
    return std::ranges::all_of(_ids, [this](int id) { return Holds(id); });
}

bool ItemWatch::HoldsAny() const
{
    // ItemAdded stores watched ids only, so any entry will do.
    return !_held.empty();
}

void ItemWatch::ConsumeAll()
{
    // Walks _ids because the removals erase entries from _held during the loop.
    for (const int id : _ids)
        Consume(id);
}

void ItemWatch::ConsumeFirst()
{
    // The order of _ids decides, not the order of pick-up: with ids {4, 7} and held {7, 4}, item 4
    // goes.
    const auto first = std::ranges::find_if(_ids, [this](int id) { return Holds(id); });
    if (first != _ids.end())
        Consume(*first);
}

bool ItemWatch::Watches(const InventoryComponent& item) const
{
    return std::ranges::find(_ids, item.ConfigID(), &ItemId::value) != _ids.end();
}

void ItemWatch::ItemAdded(InventoryComponent& item)
{
    if (!Watches(item))
        return;
    _held.push_back(item.ConfigID());
    OnAdded();
}

void ItemWatch::ItemRemoved(InventoryComponent& item)
{
    // Only one entry goes: a second item of the same kind is still held.
    const auto entry = std::ranges::find(_held, item.ConfigID());
    // Unwatched items have no entry either, so no call to Watches is needed.
    if (entry == _held.end())
        return;
    _held.erase(entry);
    OnRemoved();
}

void ItemWatch::Consume(int id)
{
    _inventorySystem->TryDeleteObject(_inventorySystem->GetItem(id));
}

} // namespace CodeBase::Inventory::Components
