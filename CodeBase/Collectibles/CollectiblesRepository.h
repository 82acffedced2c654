#pragma once

#include "CodeBase/Collectibles/CollectibleItem.h"

namespace CodeBase::Collectibles {

/// Every collectible of the game, in the order of their tiles.
class CollectiblesRepository : public Engine::Asset {
public:
    const std::vector<CollectibleItem>& Items() const { return items; }

private:
    void Describe(Engine::Fields& fields) override { fields.Optional("items", items); }

    std::vector<CollectibleItem> items;
};

} // namespace CodeBase::Collectibles
