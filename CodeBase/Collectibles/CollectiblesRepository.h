#pragma once

#include "CodeBase/Collectibles/CollectibleItem.h"

namespace CodeBase::Collectibles {

/// Every collectible of the game, in the order of their tiles.
class CollectiblesRepository : public Engine::Asset {
public:
    const std::vector<CollectibleItem>& Items() const { return items; }

private:
    // Each tile is unlocked by the id of its item, so a second item of one id could never be.
    void Describe(Engine::Fields& fields) override
    {
        fields.Optional("items", items).Unique("items", items, "id", &CollectibleItem::ID);
    }

    std::vector<CollectibleItem> items;
};

} // namespace CodeBase::Collectibles
