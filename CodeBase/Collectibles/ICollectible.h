#pragma once

#include "Engine/Core/Event.h"

namespace CodeBase::Collectibles {

/// A collectible that lies in the scene.
class ICollectible {
public:
    virtual ~ICollectible() = default;

    Engine::Event<ICollectible&> OnCollected;

    virtual int ItemID() const = 0;
    virtual void Disable() = 0;
};

} // namespace CodeBase::Collectibles
