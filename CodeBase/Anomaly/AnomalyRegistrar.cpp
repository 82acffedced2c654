/*
 * Registers the scene's anomaly triggers as a list, together with the system that takes them and
 * is exposed for construction only.
 */
#include "CodeBase/Anomaly/AnomalyRegistrar.h"

#include "CodeBase/Anomaly/AnomalySystem.h"
#include "CodeBase/Inventory/IInventorySystem.h"

namespace CodeBase::Anomaly {

void AnomalyRegistrar::Describe(Engine::Fields& fields)
{
    fields.Optional("triggers", triggers, Engine::AllInScene);
}

void AnomalyRegistrar::Register(Engine::ContainerBuilder& builder)
{
    builder.RegisterList(triggers);
    builder.Register<AnomalySystem>().As<Utility::IConstructed>();
}

} // namespace CodeBase::Anomaly
