/*
 * Registers the scene's look-at points as a list, together with the system that takes it.
 */
#include "CodeBase/LookAtPoint/LookAtPointRegistrar.h"

#include "CodeBase/LookAtPoint/LookAtPointSystem.h"

namespace CodeBase::LookAtPoint {

void LookAtPointRegistrar::Describe(Engine::Fields& fields)
{
    fields.Optional("lookAtPointComponents", lookAtPointComponents, Engine::AllInScene);
}

void LookAtPointRegistrar::Register(Engine::ContainerBuilder& builder)
{
    builder.RegisterList(lookAtPointComponents);
    // `AsSelf` lets other services ask for the system by its own type.
    builder.Register<LookAtPointSystem>().AsSelf().As<Utility::IConstructed>();
}

} // namespace CodeBase::LookAtPoint
