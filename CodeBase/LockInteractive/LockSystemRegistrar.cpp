/*
 * Registers the scene's locks as a list, which the constructor of `LockSystem` takes, and the
 * system itself as an `IConstructed`, the interface through which its `Construct` is called.
 */
#include "CodeBase/LockInteractive/LockSystemRegistrar.h"

#include "CodeBase/LockInteractive/LockComponent.h"
#include "CodeBase/LockInteractive/LockSystem.h"

namespace CodeBase::LockInteractive {

void LockSystemRegistrar::Register(Engine::ContainerBuilder& builder)
{
    builder.RegisterList(lockComponents);
    builder.Register<LockSystem>().As<Utility::IConstructed>();
}

void LockSystemRegistrar::Describe(Engine::Fields& fields)
{
    fields.Optional("lockComponents", lockComponents, Engine::AllInScene);
}

} // namespace CodeBase::LockInteractive
