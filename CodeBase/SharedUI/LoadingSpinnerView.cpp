#include "CodeBase/SharedUI/LoadingSpinnerView.h"

#include "Engine/Core/Clock.h"

namespace CodeBase::SharedUI {

void LoadingSpinnerView::Describe(Engine::Fields& fields)
{
    fields.Required("rotationSpeed", rotationSpeed);
}

void LoadingSpinnerView::OnUpdate()
{
    // The same turn in every frame, so that it goes on while game time stands still.
    const Engine::Quat turn = Engine::AroundAxis(Engine::Axis::Forward, rotationSpeed * Engine::Time::PhysicsStep);
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}

} // namespace CodeBase::SharedUI
