/*
 * Turns a use of the scene object into a collection: the interactive object's event reaches
 * Interacted, which passes it on to the collectible component beside it.
 */
#include "CodeBase/Collectibles/CollectibleInteractive.h"

#include "CodeBase/Collectibles/CollectibleComponent.h"
#include "CodeBase/Interactive/InteractiveObject.h"

namespace CodeBase::Collectibles {

void CollectibleInteractive::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Required("collectibleComponent", collectibleComponent, Engine::Sibling);
}

void CollectibleInteractive::OnCreate()
{
    // Describe names both references as required, so neither is tested before use.
    interactiveObject->OnInteracted.Subscribe(this, &CollectibleInteractive::Interacted);
}

void CollectibleInteractive::Interacted()
{
    collectibleComponent->Collect();
}

} // namespace CodeBase::Collectibles
