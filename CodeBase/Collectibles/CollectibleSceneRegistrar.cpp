/*
 * Registers the scene's pickups as one list, together with the service whose constructor takes
 * that list.
 */
#include "CodeBase/Collectibles/CollectibleSceneRegistrar.h"

#include "CodeBase/Collectibles/CollectibleComponent.h"
#include "CodeBase/Collectibles/CollectibleSystem.h"

namespace CodeBase::Collectibles {

void CollectibleSceneRegistrar::Describe(Engine::Fields& fields)
{
    // Optional, so a scene without pickups is allowed.
    fields.Optional("collectibleComponents", collectibleComponents, Engine::AllInScene);
}

void CollectibleSceneRegistrar::Register(Engine::ContainerBuilder& builder)
{
    // Listed under the interface, because CollectibleSystem asks for ICollectible and knows
    // nothing of the component.
    builder.RegisterList<ICollectible>(collectibleComponents);
    builder.Register<CollectibleSystem>()
        .AsSelf()
        .As<ResourceManagement::ILoadUnit, ICollectibleSystem, Utility::IConstructed>();
}

} // namespace CodeBase::Collectibles
