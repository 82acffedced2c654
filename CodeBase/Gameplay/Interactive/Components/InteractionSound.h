/*
 * Links an interactive object to the audio source beside it through one subscription, made in
 * OnCreate.
 */
#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "Engine/Audio/AudioSource.h"

namespace CodeBase::Gameplay::Interactive::Components {

/// Plays a sound when an object is used.
class InteractionSound : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Interacted();

    Engine::Ref<CodeBase::Interactive::InteractiveObject> interactiveObject;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::AssetPtr<Engine::AudioClip> clip;
    // When true, the first use also ends the subscription, and nothing but OnCreate makes a new
    // one.
    bool playOnce = false;
};

} // namespace CodeBase::Gameplay::Interactive::Components
