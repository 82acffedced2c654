/*
 * Registers the scene's hiding places as one list, together with the system that takes this list
 * in its constructor and is offered under two interfaces.
 */
#include "CodeBase/HideAndSeek/HideAndSeekRegistrar.h"

#include "CodeBase/HideAndSeek/HideAndSeekSystem.h"

namespace CodeBase::HideAndSeek {

void HideAndSeekRegistrar::Register(Engine::ContainerBuilder& builder)
{
    builder.RegisterList(hideAndSeekComponents);
    builder.Register<HideAndSeekSystem>().As<Utility::IConstructed, IHideAndSeekSystem>();
}

void HideAndSeekRegistrar::Describe(Engine::Fields& fields)
{
    fields.Optional("hideAndSeekComponents", hideAndSeekComponents, Engine::AllInScene);
}

} // namespace CodeBase::HideAndSeek
