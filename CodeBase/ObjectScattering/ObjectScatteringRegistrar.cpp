/*
 * Supplies the room list that the constructor of ObjectScatteringSystem asks for, and registers
 * that system as IConstructed. If the data names no rooms, the whole scene is searched for them.
 */
#include "CodeBase/ObjectScattering/ObjectScatteringRegistrar.h"

#include "CodeBase/ObjectScattering/ObjectScatteringSystem.h"

namespace CodeBase::ObjectScattering {

void ObjectScatteringRegistrar::Register(Engine::ContainerBuilder& builder)
{
    builder.RegisterList(rooms);
    builder.Register<ObjectScatteringSystem>().As<Utility::IConstructed>();
}

void ObjectScatteringRegistrar::Describe(Engine::Fields& fields)
{
    fields.Optional("rooms", rooms, Engine::AllInScene);
}

} // namespace CodeBase::ObjectScattering
