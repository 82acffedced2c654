/*
 * Gathers the scene's brains and registers them as a list beside the system that takes that list
 * and is exposed for construction and updates.
 */
#include "CodeBase/Ai/AiRegistrar.h"

#include "CodeBase/Ai/AiSystem.h"
#include "CodeBase/Player/IPlayerHandler.h"

namespace CodeBase::Ai {

void AiRegistrar::Describe(Engine::Fields& fields)
{
    fields.Optional("brains", brains, Engine::AllInScene);
}

void AiRegistrar::Register(Engine::ContainerBuilder& builder)
{
    builder.RegisterList(brains);
    builder.Register<AiSystem>().As<Utility::IConstructed, Utility::IManagedUpdate>();
}

} // namespace CodeBase::Ai
