/*
 * Registers the collectible service and the proxy of its screen, each as itself and under the
 * interfaces by which others ask for it.
 */
#include "CodeBase/Collectibles/CollectibleRegistrar.h"

#include "CodeBase/Collectibles/CollectibleSystem.h"
#include "CodeBase/Collectibles/UI/CollectiblesViewProxy.h"

namespace CodeBase::Collectibles {

void CollectibleRegistrar::Register(Engine::ContainerBuilder& builder)
{
    using ResourceManagement::ILoadUnit;
    using Utility::IConstructed;
    builder.Register<CollectibleSystem>().AsSelf().As<ILoadUnit, ICollectibleSystem, IConstructed>();
    // Load has to finish before Construct, which works on the view that Load fetched.
    builder.Register<UI::CollectiblesViewProxy>().AsSelf().As<ILoadUnit, IConstructed, UI::ICollectiblesViewProxy>();
}

} // namespace CodeBase::Collectibles
