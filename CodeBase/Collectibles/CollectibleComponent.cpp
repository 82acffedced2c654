/*
 * Describes a pickup's data and checks its id in two ways: the repository must know it, and no
 * earlier pickup in the scene may have it. It also exposes Collect as a callable, which raises
 * OnCollected.
 */
#include "CodeBase/Collectibles/CollectibleComponent.h"

#include "CodeBase/Collectibles/CollectiblesRepository.h"
#include "CodeBase/Utility/RuntimeConstants.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/References.h"

#include <fmt/core.h>

#include <algorithm>

namespace CodeBase::Collectibles {

void CollectibleComponent::Describe(Engine::Fields& fields)
{
    fields.Required("itemID", itemID)
        .About("which item of the Collection this pickup is: taking it counts that item once, and hides the pickup "
               "from the next start on")
        .Rule(
            "itemID",
            "must be the `id` of an item of `Configs/CollectiblesRepository`, and of no other collectible in the scene",
            [this, owner = fields.Owner()](const Engine::Fields::Complain& complain) {
                // The game records such a pickup, but no tile of the Collection shows it and the count leaves it
                // out; and of two with one id, the second unlocks nothing.
                const auto repository = Engine::AssetLibrary::Current().Load<CollectiblesRepository>(
                    Utility::RuntimeConstants::AssetKeys::Configs::CollectiblesRepository);
                // The search compares ids through a projection; reaching the end means no item
                // matched.
                if (std::ranges::find(repository->Items(), itemID, &CollectibleItem::ID) == repository->Items().end())
                    complain(fmt::format("no item of the repository has the id {}", itemID));
                // Gathered anew at each check, so the comparison covers the scene as it stands.
                std::vector<Engine::Ref<CollectibleComponent>> pickups;
                Engine::AllInScene(*owner, pickups);
                const auto first =
                    std::ranges::find(pickups, itemID, [](const auto& pickup) { return pickup->itemID; });
                // Only later duplicates complain: with ids 4, 7 and 4 the third pickup reports the
                // first, which finds itself and stays silent.
                if (first != pickups.end() && first->Get() != this)
                    complain(fmt::format("{} is the id of \"{}\" too", itemID, (*first)->Object().Path()));
            })
        .Callable("Collect", this, &CollectibleComponent::Collect);
}

} // namespace CodeBase::Collectibles
