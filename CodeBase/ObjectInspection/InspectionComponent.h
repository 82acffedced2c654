#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Collider;
} // namespace Engine

namespace CodeBase::Interactive {
class InteractiveObject;
}

namespace CodeBase::ObjectInspection {

/// Something that the player can hold in front of the camera and turn.
class InspectionComponent : public Engine::Component {
public:
    /// The player asks to inspect it.
    Engine::Event<InspectionComponent&> OnInteracted;
    /// It is back in its place.
    Engine::Event<InspectionComponent&> OnStopInteracting;
    /// Another feature asks the running inspection to end.
    Engine::Event<> OnInterrupted;

    /// Both are relative to the camera.
    Engine::Vec3 InspectionPosition() const { return inspectionPosition; }
    Engine::Quat InspectionStartRotation() const { return Engine::FromEuler(inspectionStartRotation); }

    void StartInspection();
    void StopInspecting();
    void Close() { OnInterrupted(); }

    static constexpr std::string_view InspectionLayer = "InspectionObject";

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Interact() { OnInteracted(*this); }
    void Play(const Engine::AssetPtr<Engine::AudioClip>& clip);
    void MoveToLayer(std::string_view layer);

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    /// The objects that show it: models and lettering.
    std::vector<Engine::Ref<Engine::SceneObject>> renderers;
    Engine::Ref<Engine::Collider> col;
    Engine::Vec3 inspectionPosition{};
    Engine::Vec3 inspectionStartRotation{};
    Engine::Ref<Engine::AudioSource> source;
    Engine::AssetPtr<Engine::AudioClip> startInspecting;
    Engine::AssetPtr<Engine::AudioClip> endInspecting;
};

} // namespace CodeBase::ObjectInspection
