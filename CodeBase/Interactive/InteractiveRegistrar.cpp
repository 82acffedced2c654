/*
 * Puts the list of objects into the container, where the constructor of `InteractiveSystem` asks
 * for it, and offers that service under its two interfaces.
 */
#include "CodeBase/Interactive/InteractiveRegistrar.h"

#include "CodeBase/Interactive/InteractiveSystem.h"

namespace CodeBase::Interactive {

void InteractiveRegistrar::Describe(Engine::Fields& fields)
{
    fields.Optional("interactiveObjects", interactiveObjects, Engine::AllInScene);
}

void InteractiveRegistrar::Register(Engine::ContainerBuilder& builder)
{
    builder.RegisterList(interactiveObjects);
    builder.Register<InteractiveSystem>().As<IInteractiveSystem, Utility::IConstructed>();
}

} // namespace CodeBase::Interactive
