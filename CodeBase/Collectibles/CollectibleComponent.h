#pragma once

#include "CodeBase/Collectibles/ICollectible.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Collectibles {

/// Makes its object the pickup of one collectible.
class CollectibleComponent : public Engine::Component, public ICollectible {
public:
    int ItemID() const override { return itemID; }
    void Disable() override { Object().SetActive(false); }
    void Collect() { OnCollected(*this); }

private:
    void Describe(Engine::Fields& fields) override;

    int itemID = 0;
};

} // namespace CodeBase::Collectibles
