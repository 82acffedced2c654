#include "CodeBase/ObjectInspection/InspectionComponent.h"

#include "CodeBase/Interactive/InteractiveObject.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Collider.h"

namespace CodeBase::ObjectInspection {
namespace {

constexpr std::string_view RestingLayer = "Default";

} // namespace

void InspectionComponent::StartInspection()
{
    col->SetEnabled(false);
    Play(startInspecting);
    MoveToLayer(InspectionLayer);
}

void InspectionComponent::StopInspecting()
{
    col->SetEnabled(true);
    Play(endInspecting);
    MoveToLayer(RestingLayer);
    OnStopInteracting(*this);
}

void InspectionComponent::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .NotEmpty("renderers", renderers)
        .Required("col", col, Engine::Sibling)
        .Required("inspectionPosition", inspectionPosition)
        .Optional("inspectionStartRotation", inspectionStartRotation)
        .Optional("source", source, Engine::Sibling)
        .Optional("startInspecting", startInspecting)
        .Optional("endInspecting", endInspecting)
        .Callable("Close", this, &InspectionComponent::Close);
}

void InspectionComponent::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &InspectionComponent::Interact);
}

void InspectionComponent::Play(const Engine::AssetPtr<Engine::AudioClip>& clip)
{
    if (source)
        source->PlayOneShot(clip);
}

void InspectionComponent::MoveToLayer(std::string_view layer)
{
    const int index = Engine::LayerIndex(layer);
    for (const auto& renderer : renderers)
        renderer->SetLayer(index);
}

} // namespace CodeBase::ObjectInspection
