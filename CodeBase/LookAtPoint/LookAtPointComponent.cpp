/*
 * Turns the use of an object into a request to look through its camera. The use only raises
 * `OnStart`; the camera is switched on when `StartLooking` is called in answer.
 */
#include "CodeBase/LookAtPoint/LookAtPointComponent.h"

#include "Engine/Cameras/VirtualCamera.h"

namespace CodeBase::LookAtPoint {

void LookAtPointComponent::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Required("virtualCamera", virtualCamera)
        .Optional("onStart", onStart)
        .Optional("onEnd", onEnd)
        .Callable("Close", this, &LookAtPointComponent::Close);
}

void LookAtPointComponent::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, [this] { OnStart(*this); });
}

void LookAtPointComponent::StartLooking()
{
    virtualCamera->SetEnabled(true);
    onStart();
}

void LookAtPointComponent::StopLooking()
{
    virtualCamera->SetEnabled(false);
    // Listeners in code hear of the end before the designer's event, and both after the camera is
    // off.
    OnEnd(*this);
    onEnd();
}

} // namespace CodeBase::LookAtPoint
