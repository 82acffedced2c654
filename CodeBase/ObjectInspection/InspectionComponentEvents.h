#pragma once

#include "CodeBase/ObjectInspection/InspectionComponent.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::ObjectInspection {

/// Lets data act when an inspection starts and when it has ended.
class InspectionComponentEvents : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<InspectionComponent> inspectionComponent;
    Engine::DesignerEvent onStart;
    Engine::DesignerEvent onEnd;
};

} // namespace CodeBase::ObjectInspection
