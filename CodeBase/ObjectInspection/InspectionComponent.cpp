/*
 * Turns an interaction into a request to be inspected, and switches the object between its resting
 * and its held condition. Interacting only raises OnInteracted; whoever handles it has to call
 * StartInspection and later StopInspecting. Those two change the collider, the sound and the
 * layers, but do not move the object.
 */
#include "CodeBase/ObjectInspection/InspectionComponent.h"

#include "CodeBase/Interactive/InteractiveObject.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Collider.h"

namespace CodeBase::ObjectInspection {
namespace {

// The counterpart of InspectionLayer, set when the inspection ends.
constexpr std::string_view RestingLayer = "Default";

} // namespace

void InspectionComponent::StartInspection()
{
    // A disabled collider takes no part in physics, so the held object neither bumps into things
    // nor blocks rays.
    col->SetEnabled(false);
    Play(startInspecting);
    MoveToLayer(InspectionLayer);
}

void InspectionComponent::StopInspecting()
{
    col->SetEnabled(true);
    Play(endInspecting);
    MoveToLayer(RestingLayer);
    // Raised last, so that listeners find the collider and the layers already restored.
    OnStopInteracting(*this);
}

void InspectionComponent::Describe(Engine::Fields& fields)
{
    // Code here uses the required references without a null check and tests only the optional
    // source. Close is offered by name as well; it just raises OnInterrupted, and ending the
    // inspection is left to the listener.
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .NotEmpty("renderers", renderers)
        .About("the objects that stay sharp in front of the faded room while it is held: they go to the layer "
               "`InspectionObject`, and back to `Default` afterwards, whatever layer they had. Each object is moved "
               "alone, not with its children, so list the object itself (`.`) and every child with a `Renderer`; one "
               "left out flies along but is drawn dimmed with the room")
        .Required("col", col, Engine::Sibling)
        .About("switched off while it is held")
        .Required("inspectionPosition", inspectionPosition)
        .About("where it is held, in metres from the camera along the camera's own axes: x to the right, y up, z "
               "ahead. [0, -0.025, 0.4] holds it 40 cm ahead, a little below the middle of the view. What flies "
               "there is the object that has this component, with its children")
        .Optional("inspectionStartRotation", inspectionStartRotation)
        .About("Euler degrees, against the camera's rotation. With [0, 0, 0] the object's axes line up with the "
               "camera's: its +Z points away from the player, so its -Z side is the one they see")
        .Optional("source", source, Engine::Sibling)
        .Optional("startInspecting", startInspecting)
        .Optional("endInspecting", endInspecting)
        .Callable("Close", this, &InspectionComponent::Close);
}

void InspectionComponent::OnCreate()
{
    // Goes through Interact, which adds this component as the argument, so one listener can serve
    // many objects.
    interactiveObject->OnInteracted.Subscribe(this, &InspectionComponent::Interact);
}

void InspectionComponent::Play(const Engine::AssetPtr<Engine::AudioClip>& clip)
{
    // The source is optional, and an object without one is inspected in silence.
    if (source)
        source->PlayOneShot(clip);
}

void InspectionComponent::MoveToLayer(std::string_view layer)
{
    // Looked up once, since all the renderers go to the same layer.
    const int index = Engine::LayerIndex(layer);
    for (const auto& renderer : renderers)
        renderer->SetLayer(index);
}

} // namespace CodeBase::ObjectInspection
