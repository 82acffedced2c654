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
    void Describe(Engine::Fields& fields) override
    {
        fields.Required("itemID", itemID)
            .About("the `id` of an item of the `CollectiblesRepository`, and of no other pickup. An id that the "
                   "repository lacks is saved but never counted or shown. Two pickups with one id are one "
                   "collectible: taking either counts once, and hides both from the next start on")
            .Callable("Collect", this, &CollectibleComponent::Collect);
    }

    int itemID = 0;
};

} // namespace CodeBase::Collectibles
