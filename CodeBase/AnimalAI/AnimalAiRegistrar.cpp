/*
 * Registers the scene's animal sensors and the system that constructs them. No update interface is
 * exposed, because the sensors refresh themselves in their own OnUpdate.
 */
#include "CodeBase/AnimalAI/AnimalAiRegistrar.h"

#include "CodeBase/AnimalAI/AnimalAiSystem.h"
#include "CodeBase/Player/IPlayerHandler.h"

namespace CodeBase::AnimalAI {

void AnimalAiRegistrar::Describe(Engine::Fields& fields)
{
    fields.Optional("playerSensors", playerSensors, Engine::AllInScene);
}

void AnimalAiRegistrar::Register(Engine::ContainerBuilder& builder)
{
    builder.RegisterList(playerSensors);
    builder.Register<AnimalAiSystem>().As<Utility::IConstructed>();
}

} // namespace CodeBase::AnimalAI
