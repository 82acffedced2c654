/*
 * Passes the start and the end of an inspection on to actions set in the component's fields.
 */
#include "CodeBase/ObjectInspection/InspectionComponentEvents.h"

namespace CodeBase::ObjectInspection {

void InspectionComponentEvents::Describe(Engine::Fields& fields)
{
    fields.Required("inspectionComponent", inspectionComponent, Engine::Sibling)
        .Optional("onStart", onStart)
        .Optional("onEnd", onEnd);
}

void InspectionComponentEvents::OnCreate()
{
    // The lambdas drop the component argument. onStart runs when the inspection is asked for, not
    // from StartInspection.
    inspectionComponent->OnInteracted.Subscribe(this, [this] { onStart(); });
    inspectionComponent->OnStopInteracting.Subscribe(this, [this] { onEnd(); });
}

} // namespace CodeBase::ObjectInspection
