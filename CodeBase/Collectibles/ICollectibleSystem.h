#pragma once

#include "Engine/Core/Event.h"

#include <vector>

namespace CodeBase::Collectibles {

class CollectibleItem;

/// Which collectibles exist, and which of them the player has found in any run.
class ICollectibleSystem {
public:
    virtual ~ICollectibleSystem() = default;

    /// How many there are, then how many have been found.
    Engine::Event<int, int> OnItemCollected;

    virtual void CollectItem(int id) = 0;
    virtual bool HasCollectedItem(int id) const = 0;
    virtual int CollectedItemCount() const = 0;
    virtual int ItemCount() const = 0;
    virtual const std::vector<CollectibleItem>& Items() const = 0;
    /// Throws if there is no such item.
    virtual const CollectibleItem& GetItem(int id) const = 0;
};

} // namespace CodeBase::Collectibles
